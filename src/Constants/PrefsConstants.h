#pragma once

namespace Korvane::Constants {

// Preference keys of the player's settings and their string values.
struct PrefsConstants {
    static constexpr const char* prefs_quality_current = "QualityCurrent";
    static constexpr const char* prefs_quality_high = "QualityHigh";
    static constexpr const char* prefs_quality_medium = "QualityMedium";
    static constexpr const char* prefs_quality_low = "QualityLow";
    static constexpr const char* prefs_quality_minimal = "QualityMinimal";

    static constexpr const char* prefs_bloom_current = "BloomCurrent";
    static constexpr const char* prefs_bloom_high = "BloomHigh";
    static constexpr const char* prefs_bloom_low = "BloomLow";

    static constexpr const char* prefs_vsync_current = "VsyncCurrent";
    static constexpr const char* prefs_vsync_every = "VsyncEvery";
    static constexpr const char* prefs_vsync_second = "VsyncSecond";

    static constexpr const char* prefs_blur_on = "BlurOn";
    static constexpr const char* prefs_snow_on = "SnowOn";
    static constexpr const char* prefs_soundFXOn = "SoundFXOn";
    static constexpr const char* prefs_vibrationsOn = "VibrationOn";

    static constexpr const char* prefs_shake_current = "ShakeCurrent";
    static constexpr const char* prefs_shake_veryHigh = "ShakeVeryHigh";
    static constexpr const char* prefs_shake_high = "ShakeHigh";
    static constexpr const char* prefs_shake_medium = "ShakeMedium";
    static constexpr const char* prefs_shake_low = "ShakeLow";

    static constexpr const char* prefs_control_current = "ControlCurrent";
    static constexpr const char* prefs_control_accel = "ControlTilt";
    static constexpr const char* prefs_control_taps = "ControlTaps";

    // The chosen language of the interface ("English" or "Russian").
    static constexpr const char* prefs_language_current = "Language";
    // The desktop's own settings.
    static constexpr const char* prefs_fullscreen_on = "Fullscreen";
    static constexpr const char* prefs_reduceFlashing_on = "ReduceFlashing";
    static constexpr const char* prefs_music_volume = "MusicVolume";     // float 0 .. 1, default 1
    static constexpr const char* prefs_effects_volume = "EffectsVolume"; // float 0 .. 1, default 1
    static constexpr const char* prefs_audio_device = "AudioDevice"; // a device's name; "" the system's default
    static constexpr const char* prefs_ghost_on = "GhostOn"; // 1: the best run of a track races beside the car
    static constexpr const char* prefs_av_offset_ms = "AudioVisualOffsetMs"; // int, -300 .. 300, default 0

    static constexpr const char* prefs_window_x = "WindowX";
    static constexpr const char* prefs_window_y = "WindowY";
    static constexpr const char* prefs_window_width = "WindowWidth";
    static constexpr const char* prefs_window_height = "WindowHeight";

    // Gallery indices of the car and the level theme selected last.
    static constexpr const char* prefs_lastSelectedCharacter = "LastSelectedCharacter";
    static constexpr const char* prefs_lastSelectedLevel = "LastSelectedLevel";

    static constexpr const char* prefs_lang_english = "English";
    static constexpr const char* prefs_lang_russian = "Russian";
};

} // namespace Korvane::Constants
