#pragma once
#include "SoundUtils/AudioTrackInfo.h"

#include <string>
#include <string_view>

namespace SoundUtils {

// The track search: a title or an artist matches when it contains the searched text, letter case
// and accents aside, in any script ("beyonce" finds "Beyoncé", "МУЗЫКА" finds "музыка").
class TrackSearch {
public:
    // The form texts are compared in. Each character is mapped on its own (upper-cased, case-folded,
    // decomposed, accents dropped, recomposed), so a text that contains another ignoring case
    // character by character still contains it after the mapping.
    static std::string Key(std::string_view text);

    // A track's texts in compared form, made once per catalogue.
    struct Keys {
        std::string title;
        std::string artist;
    };
    static Keys KeysOf(const AudioTrackInfo& track);

    explicit TrackSearch(std::string_view text);
    bool Matches(const AudioTrackInfo& track, const Keys& keys) const;

private:
    // Text made of accents alone has an empty key; it is then compared ignoring case only.
    static std::string UpperKey(std::string_view text);

    std::string text_;
    std::string key_;
};

} // namespace SoundUtils
