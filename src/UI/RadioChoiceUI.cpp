/*
 * Builds a shuffled radio from the chosen source and hands it to the listeners of onChosen. Open
 * rebuilds the folder list from the track catalogue, the keys subscribed in Start step through it,
 * and Choose gathers the tracks. The list and its index belong together: each use of the index
 * first checks that the list is not empty or that the index lies inside it.
 */
#include "UI/RadioChoiceUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Services/Localization.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Text.h"
#include "Logic/RadioPlaylist.h"
#include "PlayerInfo/PlayerStorage.h"
#include "SoundUtils/TrackFinder.h"

#include <algorithm>

namespace Korvane::UI {

using SoundUtils::TrackFinder;

void RadioChoiceUI::Start() {
    if (Engine::NavigationGroup* nav = navigation.get()) {
        // The handlers hold a Ref and test it, so a key event that outlives this component does
        // nothing.
        Engine::Ref<RadioChoiceUI> self(this);
        nav->onLeft.Subscribe([self] { if (self) self->StepFolder(-1); });
        nav->onRight.Subscribe([self] { if (self) self->StepFolder(1); });
        nav->onBack.Subscribe([self] { if (self) self->Close(); });
    }
}

void RadioChoiceUI::Open() {
    // The path is remembered, not the index, because the rebuilt list may hold the same folder at
    // another place. A folder that is gone falls back to index 0.
    const std::filesystem::path picked = folder_ < folders_.size() ? folders_[folder_] : std::filesystem::path();
    folders_ = Logic::RadioSource::Folders(TrackFinder::TracksData());
    const auto at = std::find(folders_.begin(), folders_.end(), picked);
    folder_ = at == folders_.end() ? 0 : static_cast<std::size_t>(at - folders_.begin());
    // Clears a message left from the last time.
    Say({});
    if (Engine::Text* label = folderLabel.get()) label->text = FolderCaption();
    gameObject().SetActive(true);
    // The key that opened the choice is not also a key of the choice.
    Engine::NavigationGroup::ConsumeKeysThisFrame();
}

void RadioChoiceUI::Close() { gameObject().SetActive(false); }

void RadioChoiceUI::Update() {
    // The screen went away beneath it (the pointer pressed Back, say).
    if (Engine::NavigationGroup* screen = screenNavigation.get(); screen && !screen->enabled()) Close();
}

void RadioChoiceUI::StepFolder(int step) {
    if (folders_.empty()) return;
    const auto count = static_cast<long>(folders_.size());
    // Adding count before the second remainder keeps the index from going negative: with 3
    // folders, stepping -1 from 0 gives (-1 + 3) % 3 = 2, and +1 from 2 gives 0.
    folder_ = static_cast<std::size_t>(((static_cast<long>(folder_) + step) % count + count) % count);
    Say({});
    if (Engine::Text* label = folderLabel.get()) label->text = FolderCaption();
}

std::string RadioChoiceUI::FolderCaption() const {
    if (folders_.empty()) return Engine::Localization::Get("radio.folder_none");
    const std::filesystem::path& folder = folders_[folder_];
    const Logic::RadioSource source{Logic::RadioSource::Kind::Folder, folder};
    const std::size_t tracks = source.Tracks(TrackFinder::TracksData(), {}).size();
    // A root such as "/" has no file name, so its whole path is shown.
    const std::string name = folder.has_filename() ? folder.filename().string() : folder.string();
    const long count = static_cast<long>(tracks);
    const std::string counted = Engine::Localization::Text({"tracks.count", {std::to_string(count)}, count});
    return Engine::Localization::Text({"radio.folder", {Engine::ValidUtf8(name), counted}});
}

void RadioChoiceUI::Choose(Logic::RadioSource::Kind kind) {
    Logic::RadioSource source{kind, {}};
    if (kind == Logic::RadioSource::Kind::Folder && !folders_.empty()) source.folder = folders_[folder_];
    std::vector<SoundUtils::AudioTrackInfo> tracks =
        source.Tracks(TrackFinder::TracksData(), PlayerInfo::PlayerStorage::CurrData().favTracks);
    // Leaves the panel open for another choice, and guarantees below that the playlist has a first
    // track.
    if (tracks.empty()) {
        Say(source.NothingToPlay());
        return;
    }
    auto plan = Logic::RadioPlan::Shuffled(std::move(tracks));
    // A copy, so it stays valid after the plan is moved into the event.
    const SoundUtils::AudioTrackInfo first = *plan->playlist.Next();
    Engine::Log::Info("Radio of " + std::to_string(plan->playlist.Size()) + " tracks, beginning with " + first.path);
    // Closed before the listeners run, so they find the panel already gone.
    Close();
    onChosen.Invoke(std::move(plan), first);
}

void RadioChoiceUI::Say(const Engine::Phrase& message) {
    if (Engine::Text* label = messageLabel.get()) {
        label->SetPhrase(message);
        label->gameObject().SetActive(!message.empty());
    }
}

} // namespace Korvane::UI
