#pragma once
#include "SoundUtils/AudioTrackInfo.h"
#include "StateMachines/IState.h"

#include <string>
#include <vector>

namespace UIUtils {
class ImageColorSetter;
class PageView;
} // namespace UIUtils

namespace Korvane::UI {

class SelectLocalTrackUI;

// The base of the track screen's alternative views (favourites, search, shuffle): each shows its
// own list through the screen's page view while it is the state of the screen's view machine.
class TrackListView : public StateMachines::IState {
public:
    explicit TrackListView(SelectLocalTrackUI& ui);

    StateMachines::StateMachine* GetOwner() const override { return owner_; }
    void SetOwner(StateMachines::StateMachine* owner) override { owner_ = owner; }
    void UpdateState() override {}
    // The catalogue changed (the scan found more): show the view's list again at the same place.
    virtual void CatalogueChanged() = 0;

protected:
    // The whole catalogue again, at the first page (how every view ends).
    void RestoreCatalogue();

    SelectLocalTrackUI& ui_;
    UIUtils::PageView& pageView_;

private:
    StateMachines::StateMachine* owner_ = nullptr;
};

// The player's favourite tracks, in catalogue order.
class FavTrackList : public TrackListView {
public:
    explicit FavTrackList(SelectLocalTrackUI& ui);
    void Enter() override;
    int Exit() override;
    void CatalogueChanged() override;

private:
    std::vector<SoundUtils::AudioTrackInfo> Favourites() const;
    UIUtils::ImageColorSetter* favImage_;
};

// The tracks whose title or artist contains the search box's text.
class SearchTrackList : public TrackListView {
public:
    using TrackListView::TrackListView;
    void Enter() override {}
    int Exit() override;
    void CatalogueChanged() override;
    void UpdateSearch(const std::string& text);

private:
    std::vector<SoundUtils::AudioTrackInfo> Found() const;
    std::string text_;
};

// The catalogue in a random order, shuffled anew each time the view is entered. Its copy is taken
// when it is made, so tracks found later join it the next time it is opened.
class ShuffledTrackList : public TrackListView {
public:
    explicit ShuffledTrackList(SelectLocalTrackUI& ui);
    void Enter() override;
    int Exit() override;
    void CatalogueChanged() override {}

    std::vector<SoundUtils::AudioTrackInfo> shuffledTracks;

private:
    UIUtils::ImageColorSetter* shuffleImage_;
};

} // namespace Korvane::UI
