/*
 * Draws one track into a row that can later be reused for another. SetData stores the track and
 * UpdateUI redraws from it, reading the favourite mark from the player's save and the stars from
 * the track records, both looked up by path. ToggleFav changes the save and redraws the same way,
 * so the row holds no favourite state of its own.
 */
#include "UI/TrackListElem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "PlayerInfo/PlayerStorage.h"
#include "PlayerInfo/TrackRecords.h"
#include "UI/TrackLists.h"
#include "UIUtils/ImageColorSetter.h"

namespace Korvane::UI {

using PlayerInfo::PlayerStorage;

namespace {
constexpr glm::vec4 kEarned{1.0f, 0.85f, 0.3f, 1.0f};
constexpr glm::vec4 kUnearned{1.0f, 1.0f, 1.0f, 0.16f};
} // namespace

void TrackListElem::Awake() {
    if (Engine::Button* fav = favButton.get()) fav->onClick.Subscribe([this] { ToggleFav(); });
}

void TrackListElem::SetData(SoundUtils::AudioTrackInfo data) {
    _Data = std::move(data);
    UpdateUI();
}

// A duration that does not parse shows nothing: a reused row must not keep the previous track's time.
void TrackListElem::UpdateUI() {
    if (Engine::Text* t = title.get()) t->text = _Data.title;
    if (Engine::Text* a = artist.get()) a->text = _Data.artist;
    if (UIUtils::ImageColorSetter* fav = favImg.get()) fav->state = IsFav();
    if (Engine::Text* t = time.get()) t->text = TrackLists::TimeText(_Data.time_ms);
    const std::optional<int> stars = PlayerInfo::TrackRecords::Shared().BestStarsAt(_Data.path);
    for (std::size_t i = 0; i < bestStars.size(); ++i) {
        Engine::Image* star = bestStars[i].get();
        if (!star) continue;
        star->gameObject().SetActive(stars.has_value());
        // With a best of 2, stars 0 and 1 get kEarned and star 2 gets kUnearned; a record of 0
        // still shows the stars, all unearned.
        star->color = stars && static_cast<int>(i) < *stars ? kEarned : kUnearned;
    }
}

bool TrackListElem::IsFav() const { return PlayerStorage::CurrData().favTracks.ContainsKey(_Data.path); }

void TrackListElem::ToggleFav() {
    auto& favTracks = PlayerStorage::CurrData().favTracks;
    if (IsFav()) favTracks.Remove(_Data.path);
    else favTracks.Add(_Data.path, "");
    PlayerStorage::SaveLocal();
    UpdateUI();
}

} // namespace Korvane::UI
