#pragma once
#include <string>
#include <string_view>

namespace Korvane::Constants {

// Keys and mode values of the level arguments handed from the menu to a level.
struct CommonConstants {
    static constexpr const char* levelArgs_characterPrefab = "CharacterPrefab";
    static constexpr const char* levelArgs_levelPrefab = "LevelPrefab";
    static constexpr const char* levelArgs_audioTrackInfo = "AudioTrackInfo";
    static constexpr const char* levelArgs_mode = "LevelMode";
    static constexpr const char* levelArgs_sound = "AudioClip";
    // The track's level analysis, made before its sound: a std::shared_ptr<const SoundUtils::LevelTrackAnalysis>.
    static constexpr const char* levelArgs_trackAnalysis = "TrackAnalysis";
    // Plays tracks back to back: a std::shared_ptr<Logic::RadioPlan>.
    static constexpr const char* levelArgs_radio = "Radio";

    static constexpr const char* levelArgs_mode_standard = "LevelMode_Standard";
    static constexpr const char* levelArgs_mode_free = "LevelMode_Free";
    static constexpr const char* levelArgs_mode_hard = "LevelMode_Hard";
    static constexpr const char* levelArgs_mode_cinematic = "LevelMode_Cinematic";

    // The name a mode value is shown and filed by: "LevelMode_Hard" -> "Hard".
    static std::string ModeName(std::string_view mode) {
        const auto cut = mode.rfind('_');
        return std::string(cut == std::string_view::npos ? mode : mode.substr(cut + 1));
    }
};

} // namespace Korvane::Constants
