/*
 * Shows currentList through a page view, which calls back into FillRow to fill its rows. The list
 * holds the whole TrackFinder catalogue, or what a view such as favourites, shuffle or search
 * supplies while pageViewMachine holds a state. OnEnable sets this up once; after that Update
 * compares catalogue versions, renews the list when they differ and then refreshes the labels and
 * the slider. A click on a row ends in SelectElem, which raises the selection events.
 */
#include "UI/SelectLocalTrackUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Services/Localization.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "SoundUtils/TrackFinder.h"
#include "UI/TrackListElem.h"
#include "UI/TrackListViews.h"
#include "UIUtils/PageView.h"

#include <algorithm>

namespace Korvane::UI {

using SoundUtils::TrackFinder;

// Also null before Initialize has made the machine. The pointer is borrowed from the machine, so
// don't keep it across a SetState.
StateMachines::IState* SelectLocalTrackUI::CurrentView() const {
    return pageViewMachine ? pageViewMachine->State().get() : nullptr;
}

// Also on Start: a screen built outside a scene wakes before its values are set.
void SelectLocalTrackUI::OnEnable() {
    if (!pageView) return;
    // Initialize subscribes handlers, and Start calls OnEnable again, so a second run would handle
    // every keystroke and slider move twice.
    if (!pageView->IsInitiliazed()) Initialize();
    RefreshLabels();
}

void SelectLocalTrackUI::Initialize() {
    pageViewMachine = std::make_unique<StateMachines::StateMachine>();
    if (Engine::InputField* field = searchField.get())
        field->onValueChanged.Subscribe([this](const std::string& text) { SearchUpdate(text); });
    if (Engine::Slider* slider = pageSlider.get())
        slider->onValueChanged.Subscribe([this](float t) { pageView->MoveToRelative(t); });
    currentList = TrackFinder::TracksData();
    // Noted with the copy above, so Update renews the list only after a later change.
    catalogueVersion_ = TrackFinder::Version();
    pageView->Init(
        rowTemplate, static_cast<int>(currentList.size()),
        [this, made = 0]() mutable -> Engine::GameObject* {
            Engine::GameObject* row = rowTemplate.Instantiate();
            // The counter lives in the lambda, hence mutable: the rows become Row0, Row1 and so on
            // in the order they are made.
            if (row) row->SetName("Row" + std::to_string(made++));
            return row;
        },
        [this](Engine::GameObject& row, int index) { FillRow(row, index); });
}

void SelectLocalTrackUI::Start() {
    OnEnable();
    StartCoroutine(ReloadAfterStart());
}

// The rows' texts settle once the screen has been laid out.
Engine::Routine SelectLocalTrackUI::ReloadAfterStart() {
    co_await Engine::WaitForSeconds{0.5};
    pageView->LoadPage(pageView->CurrItemIndex() - pageView->PageItemsCount());
}

void SelectLocalTrackUI::FillRow(Engine::GameObject& row, int index) {
    auto* elem = row.GetComponent<TrackListElem>();
    // An index outside the list leaves the row as it was.
    if (!elem || index < 0 || index >= static_cast<int>(currentList.size())) return;
    elem->SetData(currentList[static_cast<std::size_t>(index)]);
    if (Engine::Button* button = elem->button.get()) {
        // The same row can be filled again for another track; without the Clear one click would
        // choose the track several times.
        button->onClick.Clear();
        button->onClick.Subscribe([this, elem] { SelectElem(*elem); });
    }
}

void SelectLocalTrackUI::SelectElem(TrackListElem& row) {
    const SoundUtils::AudioTrackInfo chosen = row.Data(); // the handlers may reload the rows
    OnSelectElemEvent.Invoke(row);
    OnSelectInfoEvent.Invoke(chosen);
    onTrackChosen.Invoke(chosen);
}

void SelectLocalTrackUI::FavToggle() {
    // Favourites replace whatever view was showing, and a second press returns to the plain list.
    if (dynamic_cast<FavTrackList*>(CurrentView())) pageViewMachine->SetState(nullptr);
    else pageViewMachine->SetState(std::make_shared<FavTrackList>(*this));
}

void SelectLocalTrackUI::ShuffleToggle() {
    if (dynamic_cast<ShuffledTrackList*>(CurrentView())) pageViewMachine->SetState(nullptr);
    else pageViewMachine->SetState(std::make_shared<ShuffledTrackList>(*this));
}

void SelectLocalTrackUI::SearchUpdate(const std::string& text) {
    auto* search = dynamic_cast<SearchTrackList*>(CurrentView());
    if (text.empty()) {
        // Emptying the field ends only a search; favourites or shuffle stay.
        if (search) pageViewMachine->SetState(nullptr);
        return;
    }
    // The first text typed makes the view, later texts reuse it. The raw pointer is taken before
    // the move, which empties `view`.
    if (!search) {
        auto view = std::make_shared<SearchTrackList>(*this);
        search = view.get();
        pageViewMachine->SetState(std::move(view));
    }
    search->UpdateSearch(text);
}

void SelectLocalTrackUI::ShowListAtSamePlace(std::vector<SoundUtils::AudioTrackInfo> list) {
    // Read before the count changes, so the old place is known whatever SetItemsCount does to the
    // position.
    const int at = pageView->CurrItemIndex();
    // Replaced before the page view is told, because FillRow reads currentList when the rows are
    // filled.
    currentList = std::move(list);
    pageView->SetItemsCount(static_cast<int>(currentList.size()));
    pageView->MoveTo(at);
}

void SelectLocalTrackUI::CatalogueChanged() {
    // Noted before the tracks are read: a change that comes in between still differs at the next
    // Update and is picked up then.
    catalogueVersion_ = TrackFinder::Version();
    if (auto* view = dynamic_cast<TrackListView*>(CurrentView())) view->CatalogueChanged();
    else ShowListAtSamePlace(TrackFinder::TracksData());
}

std::string SelectLocalTrackUI::CountText(int count, bool scanning) {
    const std::string separator = Engine::Localization::Get("number.thousands");
    std::string digits = std::to_string(count), grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when the digits left are a multiple of three: 1234567
        // gets one at i = 1 (6 left) and i = 4 (3 left). The i > 0 test keeps 123456 from starting
        // with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    const std::string tracks = Engine::Localization::Text({"tracks.count", {grouped}, count});
    return scanning ? Engine::Localization::Text({"tracks.finding", {tracks}}) : tracks;
}

void SelectLocalTrackUI::RefreshLabels() {
    const bool scanning = TrackFinder::Scanning();
    const auto& catalogue = TrackFinder::TracksData();
    if (Engine::GameObject* label = emptyLabel.get()) {
        // While the scan runs, tracks may still turn up, so the list isn't called empty yet.
        const bool show = catalogue.empty() && !scanning;
        if (label->activeSelf() != show) label->SetActive(show);
    }
    if (Engine::Text* count = countLabel.get()) {
        // During a scan the larger count is shown: with 500 tracks in the catalogue and 20 scanned
        // it reads 500.
        std::string text = CountText(scanning ? std::max<int>(TrackFinder::ScannedCount(), catalogue.size())
                                              : static_cast<int>(catalogue.size()),
                                     scanning);
        if (CurrentView()) // a view shows some of them
            text = Engine::Localization::Text({"tracks.some_of", {std::to_string(currentList.size()), text}});
        if (count->text != text) count->text = std::move(text);
    }
    if (Engine::Slider* slider = pageSlider.get()) {
        const int items = pageView->ItemsCount();
        // A slider being dragged is left alone. Otherwise it is set without notice, as its event
        // would move the very page it follows. Item 50 of 200 gives 0.25, and an empty list gives
        // 0 instead of a division by zero.
        if (!slider->IsPressed())
            slider->SetValueWithoutNotify(items > 0 ? static_cast<float>(pageView->CurrItemIndex()) / items : 0.0f);
    }
}

void SelectLocalTrackUI::Update() {
    if (!pageView || !pageView->IsInitiliazed()) return;
    if (catalogueVersion_ != TrackFinder::Version()) CatalogueChanged();
    RefreshLabels();
}

} // namespace Korvane::UI
