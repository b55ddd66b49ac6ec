/*
 * Ties a fixed set of row buttons to the start of the track catalogue by index, so row i shows and
 * picks track i. Fill does the drawing and records the catalogue size it drew; Update compares
 * that size with the current one and refills when they differ.
 */
#include "UI/SimpleTrackList.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "SoundUtils/TrackFinder.h"
#include "UI/StartMenuUIModule.h"

#include <algorithm>

namespace Korvane::UI {

void SimpleTrackList::Start() {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (Engine::Button* row = rows[i].get())
            row->onClick.Subscribe([this, i] {
                // The track is looked up when the button is pressed, not when it is bound, so the
                // row picks what the catalogue holds now; the index check covers a list that has
                // since become shorter.
                const auto& tracks = SoundUtils::TrackFinder::TracksData();
                if (StartMenuUIModule* module = uiModule.get(); module && i < tracks.size()) module->SelectTrack(tracks[i]);
            });
    Fill();
}

// The catalogue may still be filling: the rows follow its size.
void SimpleTrackList::Update() {
    if (SoundUtils::TrackFinder::TracksData().size() != shownCount_) Fill();
}

void SimpleTrackList::Fill() {
    const auto& tracks = SoundUtils::TrackFinder::TracksData();
    shownCount_ = tracks.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Engine::Button* row = rows[i].get();
        if (!row) continue;
        row->gameObject().SetActive(i < tracks.size());
        if (i < tracks.size() && i < captions.size() && captions[i]) {
            const auto& t = tracks[i];
            captions[i]->text = t.artist.empty() ? t.title : t.artist + "  ·  " + t.title;
        }
    }
    if (Engine::Text* label = emptyLabel.get()) label->gameObject().SetActive(tracks.empty());
}

} // namespace Korvane::UI
