#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Logic/RadioSource.h"
#include "SoundUtils/AudioTrackInfo.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class NavigationGroup;
class Text;
} // namespace Engine
namespace Korvane::Logic {
struct RadioPlan;
}

namespace Korvane::UI {

// The track screen's Radio choice: the whole list shuffled, the favourites, or one folder of the
// list (Left/Right or the arrows pick it); Escape closes it. A choice with nothing to play says so
// and stays open.
class RadioChoiceUI : public Engine::Component {
public:
    // Set by the screen's builder (Content/Menu).
    Engine::Ref<Engine::NavigationGroup> navigation;       // the panel's own, on this object
    Engine::Ref<Engine::NavigationGroup> screenNavigation; // the track screen's: the choice closes with it
    Engine::Ref<Engine::Text> folderLabel;
    Engine::Ref<Engine::Text> messageLabel;

    // The radio to start and its first track.
    Engine::Event<std::shared_ptr<Logic::RadioPlan>, const SoundUtils::AudioTrackInfo&> onChosen;

    // Opens the choice; the folder picked last time stays picked while it holds tracks.
    void Open();
    void Close();
    void Choose(Logic::RadioSource::Kind kind);
    // The next (+1) or previous (-1) folder of the list, round.
    void StepFolder(int step);

    const std::vector<std::filesystem::path>& Folders() const { return folders_; }
    std::size_t FolderIndex() const { return folder_; }
    // "Folder: Albums (12 tracks)".
    std::string FolderCaption() const;

    void Start() override;
    void Update() override;

private:
    void Say(const Engine::Phrase& message);

    std::vector<std::filesystem::path> folders_;
    std::size_t folder_ = 0;
};

} // namespace Korvane::UI
