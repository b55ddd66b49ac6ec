#pragma once

namespace Korvane::Constants {

// Keys and mode values of the level arguments handed from the menu to a level.
struct CommonConstants {
    static constexpr const char* levelArgs_characterPrefab = "CharacterPrefab";
    static constexpr const char* levelArgs_levelPrefab = "LevelPrefab";
    static constexpr const char* levelArgs_audioTrackInfo = "AudioTrackInfo";
    static constexpr const char* levelArgs_mode = "LevelMode";
    static constexpr const char* levelArgs_sound = "AudioClip";

    static constexpr const char* levelArgs_mode_standard = "LevelMode_Standard";
    static constexpr const char* levelArgs_mode_free = "LevelMode_Free";
    static constexpr const char* levelArgs_mode_hard = "LevelMode_Hard";
    static constexpr const char* levelArgs_mode_cinematic = "LevelMode_Cinematic";
};

} // namespace Korvane::Constants
