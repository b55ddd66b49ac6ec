#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization.h"

#include <filesystem>
#include <string>

namespace Engine {
class GameObject;
class NavigationGroup;
class Selectable;
class Text;
} // namespace Engine

namespace Korvane::UI {

class FileBrowserUI;

// The settings' choice of the saved-games folder: shows the folder in use, opens a folder browser over
// the panel to pick another (or none), and signs in to the one chosen. A folder that cannot be used is
// not kept: the one before stays.
class CloudFolderUI : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<Engine::Text> folderLabel;
    Engine::Ref<Engine::GameObject> picker; // the overlay holding the browser, hidden until opened
    Engine::Ref<FileBrowserUI> browser;
    Engine::Ref<Engine::NavigationGroup> panelNavigation; // takes the keys back, focused on chooseButton
    Engine::Ref<Engine::Selectable> chooseButton;

    void OpenPicker();
    void ClosePicker();
    // Keeps `folder` as the saved-games folder and signs in to it; says how it went.
    void Use(const std::filesystem::path& folder);
    // No saved-games folder: play signed out.
    void StopUsing();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowFolder();
    void SignIn(const std::string& folder);

    int authSubscription_ = 0;
    bool awaitingSignIn_ = false;
    Engine::Phrase outcome_; // what the last choice did, shown instead of the folder until the panel closes
};

} // namespace Korvane::UI
