#pragma once

namespace Engine {

// The desktop side of the vibration helper: rumble of the connected game pad, if any.
class VibratorUtils {
public:
    // Makes game pads available; call once before Vibrate.
    static void Init();
    // One rumble of that length on the first connected game pad; nothing when there is none.
    static void Vibrate(int milliseconds);
};

} // namespace Engine
