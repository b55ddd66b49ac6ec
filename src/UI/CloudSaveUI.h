#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Services/Localization.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine
namespace UIUtils {
class CanvasGroupASetter;
}

namespace Korvane::UI {

// The settings' saved-games element: upload and download buttons, shown while the saved games can
// be reached, a spinner while one runs and a line saying how it went.
class CloudSaveUI : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<UIUtils::CanvasGroupASetter> loaderSpinner;
    Engine::Ref<Engine::GameObject> buttons;
    Engine::Ref<Engine::Text> messageLabel;
    float checkInterval = 0.5f; // seconds of real time between reachability checks

    void SaveToCloud();
    void LoadFromCloud();
    void CheckInternet();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine KeepChecking();
    void SetSpinner(bool shown);
    void Say(const Engine::Phrase& message);

    int checking_ = 0;
};

} // namespace Korvane::UI
