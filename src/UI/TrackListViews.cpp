/*
 * Implements the track screen's alternative views as states that replace the screen's currentList
 * and then have the page view follow it. Enter or UpdateSearch puts a view's own list in place,
 * and Exit puts the whole catalogue back. Where the length may change, the list is assigned first,
 * because the item count is taken from it.
 */
#include "UI/TrackListViews.h"

#include "PlayerInfo/PlayerStorage.h"
#include "SoundUtils/RandomExtensions.h"
#include "SoundUtils/TrackFinder.h"
#include "UI/SelectLocalTrackUI.h"
#include "UI/TrackLists.h"
#include "UIUtils/ImageColorSetter.h"
#include "UIUtils/PageView.h"

#include <chrono>
#include <random>

namespace Korvane::UI {

using SoundUtils::TrackFinder;

// The page view is dereferenced here, so the screen must have it set before a view is built.
TrackListView::TrackListView(SelectLocalTrackUI& ui) : ui_(ui), pageView_(*ui.pageView) {}

void TrackListView::RestoreCatalogue() {
    ui_.currentList = TrackFinder::TracksData();
    pageView_.SetItemsCount(static_cast<int>(ui_.currentList.size()));
    pageView_.MoveTo(pageView_.CurrItemIndex());
}

FavTrackList::FavTrackList(SelectLocalTrackUI& ui) : TrackListView(ui), favImage_(ui.favImage.get()) {}

// Built afresh from the catalogue and the save on each call; the result is a copy, so a later
// toggle does not alter a list already handed out.
std::vector<SoundUtils::AudioTrackInfo> FavTrackList::Favourites() const {
    return TrackLists::Favourites(TrackFinder::TracksData(), PlayerInfo::PlayerStorage::CurrData().favTracks);
}

void FavTrackList::Enter() {
    if (favImage_) favImage_->state = true;
    ui_.currentList = Favourites();
    pageView_.SetItemsCount(static_cast<int>(ui_.currentList.size()));
    pageView_.MoveTo(pageView_.CurrItemIndex());
}

int FavTrackList::Exit() {
    if (favImage_) favImage_->state = false;
    RestoreCatalogue();
    return 0;
}

void FavTrackList::CatalogueChanged() { ui_.ShowListAtSamePlace(Favourites()); }

std::vector<SoundUtils::AudioTrackInfo> SearchTrackList::Found() const {
    // Tracks and keys are fetched together because Search throws when their counts differ.
    return TrackLists::Search(TrackFinder::TracksData(), TrackFinder::SearchKeys(), text_);
}

void SearchTrackList::UpdateSearch(const std::string& text) {
    text_ = text;
    ui_.currentList = Found();
    pageView_.SetItemsCount(static_cast<int>(ui_.currentList.size()));
    // A new text gives a different list, so the old position means nothing and the results start
    // from the first item.
    pageView_.MoveTo(0);
}

int SearchTrackList::Exit() {
    RestoreCatalogue();
    return 0;
}

void SearchTrackList::CatalogueChanged() { ui_.ShowListAtSamePlace(Found()); }

ShuffledTrackList::ShuffledTrackList(SelectLocalTrackUI& ui)
    : TrackListView(ui), shuffledTracks(TrackFinder::TracksData()), shuffleImage_(ui.shuffleImage.get()) {}

void ShuffledTrackList::Enter() {
    if (shuffleImage_) shuffleImage_->state = true;
    std::mt19937 rng(static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Reorders the view's own copy in place, starting from the order the previous entry left; the
    // catalogue keeps its order.
    SoundUtils::RandomExtensions::Shuffle(rng, std::span(shuffledTracks));
    ui_.currentList = shuffledTracks;
    pageView_.LoadPage(pageView_.CurrItemIndex());
}

int ShuffledTrackList::Exit() {
    if (shuffleImage_) shuffleImage_->state = false;
    ui_.currentList = TrackFinder::TracksData();
    pageView_.LoadPage(pageView_.CurrItemIndex());
    return 0;
}

} // namespace Korvane::UI
