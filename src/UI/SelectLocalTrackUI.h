#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Templates.h"
#include "SoundUtils/AudioTrackInfo.h"
#include "StateMachines/StateMachine.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class InputField;
class Slider;
class Text;
} // namespace Engine

namespace UIUtils {
class ImageColorSetter;
class PageView;
} // namespace UIUtils

namespace Korvane::UI {

class TrackListElem;

// The track screen: the music catalogue a page at a time, with favourites, search and shuffle as
// alternative views (the plain list is the view machine holding no state). The list follows the
// background scan as it finds more tracks.
class SelectLocalTrackUI : public Engine::Component {
public:
    std::vector<SoundUtils::AudioTrackInfo> currentList; // what the page view shows now

    // Set by the screen's builder (Content/Interface).
    Engine::TemplateRef rowTemplate; // a TrackListElem
    Engine::Ref<UIUtils::PageView> pageView;
    Engine::Ref<UIUtils::ImageColorSetter> shuffleImage, favImage;
    Engine::Ref<Engine::InputField> searchField;
    Engine::Ref<Engine::GameObject> emptyLabel;
    Engine::Ref<Engine::Text> countLabel;   // how many tracks, and whether the scan still runs
    Engine::Ref<Engine::Slider> pageSlider; // follows the page; dragging it moves through the list

    Engine::Event<TrackListElem&> OnSelectElemEvent;
    Engine::Event<const SoundUtils::AudioTrackInfo&> OnSelectInfoEvent;
    // The player chose a track (the menu records it and moves on).
    Engine::Event<const SoundUtils::AudioTrackInfo&> onTrackChosen;
    // The back button (and Escape): the screen before this one.
    Engine::Event<> onBack;

    void ShuffleToggle();
    void FavToggle();
    void SearchUpdate(const std::string& text);

    // Nothing while the plain list shows.
    StateMachines::IState* CurrentView() const;
    // Shows `list` keeping the page where it is (clamped), as the catalogue grows.
    void ShowListAtSamePlace(std::vector<SoundUtils::AudioTrackInfo> list);

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // "1,234 tracks" / "Finding music… 1,234 tracks so far".
    static std::string CountText(int count, bool scanning);

private:
    void Initialize();
    void FillRow(Engine::GameObject& row, int index);
    void SelectElem(TrackListElem& row);
    void CatalogueChanged();
    void RefreshLabels();
    Engine::Routine ReloadAfterStart();

    std::unique_ptr<StateMachines::StateMachine> pageViewMachine;
    unsigned catalogueVersion_ = 0;
};

} // namespace Korvane::UI
