#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "SoundUtils/AudioTrackInfo.h"

#include <array>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace UIUtils {
class ImageColorSetter;
}

namespace Korvane::UI {

// One row of the track list: title, artist, the best stars raced on it, duration, a favourite mark
// that toggles when pressed, and the row's own button that picks the track.
class TrackListElem : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> title, artist, time;
    Engine::Ref<Engine::RectTransform> title_tr, artist_tr, time_tr;
    Engine::Ref<UIUtils::ImageColorSetter> favImg;
    Engine::Ref<Engine::Button> favButton;
    std::array<Engine::Ref<Engine::Image>, 3> bestStars; // lit up to the record's stars; hidden with no record

    const SoundUtils::AudioTrackInfo& Data() const { return _Data; }
    // Refreshes the row.
    void SetData(SoundUtils::AudioTrackInfo data);

    void UpdateUI();
    // Whether the player's save lists the track among the favourites (by its path).
    bool IsFav() const;
    // Adds or removes the favourite, saves the player's record and refreshes the row.
    void ToggleFav();

    void Awake() override;

private:
    SoundUtils::AudioTrackInfo _Data;
};

} // namespace Korvane::UI
