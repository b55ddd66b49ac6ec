#pragma once

namespace Korvane::Managers {

// The desktop's own settings, applied where they act: the window, the two mixers' volumes, the
// game clock's offset against the audio, the flash limit. Each reads as its default when the
// stored value is of another type or out of range.
class DesktopSettings {
public:
    static constexpr int kOffsetLimitMs = 300;

    // At start-up: every stored setting applied.
    static void ApplyStored();
    // False, with a message on the menu, when the display cannot.
    static bool SetFullscreen(bool on);
    // F11: the other of window and full screen, stored.
    static void ToggleFullscreen();
    static float MusicVolume();
    static float EffectsVolume();
    static int AvOffsetMs();
    static void SetMusicVolume(float volume);
    static void SetEffectsVolume(float volume);
    static void SetAvOffsetMs(int ms);
};

} // namespace Korvane::Managers
