#include "UI/TrackListElem.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "PlayerInfo/PlayerStorage.h"
#include "UI/TrackLists.h"
#include "UIUtils/ImageColorSetter.h"

namespace Korvane::UI {

using PlayerInfo::PlayerStorage;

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
