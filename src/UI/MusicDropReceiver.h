#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization.h"

#include <filesystem>
#include <string>

namespace Engine {
class Text;
}

namespace Korvane::UI {

class StartMenuUIModule;

// Files and folders dropped onto the window while the menu is open: a folder's music joins the
// catalogue and is kept for every run; an audio file joins it too and, on a track screen, is the
// chosen track. The label says what happened for a few seconds.
class MusicDropReceiver : public Engine::Component {
public:
    Engine::Ref<StartMenuUIModule> uiModule;
    Engine::Ref<Engine::Text> noticeLabel;
    float noticeSeconds = 5.0f;

    void Receive(const std::filesystem::path& path);
    void Update() override;

private:
    bool OnTrackScreen() const;
    void Notice(Engine::Phrase text);
    double noticeUntil_ = 0;
};

} // namespace Korvane::UI
