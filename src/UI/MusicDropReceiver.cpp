/*
 * Takes the files and folders dropped on the window, adds them to the player's own music and shows
 * a short notice about the result. Update passes each dropped path to Receive and later hides the
 * notice when its time is up. What happens after adding depends on whether a track screen is open.
 */
#include "UI/MusicDropReceiver.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Text.h"
#include "UI/MenuScreen.h"
#include "UI/OwnMusic.h"
#include "UI/StartMenuUIModule.h"

namespace Korvane::UI {

bool MusicDropReceiver::OnTrackScreen() const {
    const StartMenuUIModule* module = uiModule.get();
    const MenuScreen* current = module ? module->CurrentScreen() : nullptr;
    return current && (current == module->trackSelectMode.get() || current == module->localTracksScreen.get() ||
                       current == module->fileBrowserScreen.get());
}

void MusicDropReceiver::Notice(Engine::Phrase text) {
    Engine::Log::Info(Engine::Localization::FallbackText(text));
    if (Engine::Text* label = noticeLabel.get()) {
        label->SetPhrase(std::move(text));
        label->gameObject().SetActive(true);
    }
    // Each new notice restarts the time, so of several drops in one frame the last one's text
    // stays.
    noticeUntil_ = Engine::Time::unscaledTime() + noticeSeconds;
}

void MusicDropReceiver::Receive(const std::filesystem::path& path) {
    std::error_code error;
    // A path that ends in a separator has an empty file name, so the whole path is shown instead.
    const std::string name = path.filename().empty() ? path.string() : path.filename().string();
    // The error_code form does not throw; a path that cannot be examined counts as no folder and
    // goes on to the file check.
    if (std::filesystem::is_directory(path, error)) {
        OwnMusic::Add(path, true);
        Notice({"drop.adding", {name}});
        if (StartMenuUIModule* module = uiModule.get(); module && OnTrackScreen()) module->MoveCameraToLocalTracksMenu();
        return;
    }
    const auto track = OwnMusic::TrackOfFile(path);
    if (!track) {
        Notice({"drop.not_music", {name}});
        return;
    }
    OwnMusic::Add(path, false);
    // Only on a track screen does the drop select the track; elsewhere it is just added, and the
    // player stays where they are.
    if (StartMenuUIModule* module = uiModule.get(); module && OnTrackScreen()) {
        Notice({"drop.playing", {track->title}});
        module->SelectTrack(*track);
    } else {
        Notice({"drop.added", {track->title}});
    }
}

void MusicDropReceiver::Update() {
    for (const std::string& path : Engine::Input::droppedFiles()) Receive(path);
    if (Engine::Text* label = noticeLabel.get(); label && label->gameObject().activeSelf() &&
                                                  Engine::Time::unscaledTime() >= noticeUntil_)
        label->gameObject().SetActive(false);
}

} // namespace Korvane::UI
