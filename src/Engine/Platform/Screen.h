#pragma once

namespace Engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

// The display the game runs on (the window's display; sane defaults headless).
class Screen {
public:
    static Resolution currentResolution();
    static float dpi();
    static void SetNeverSleep();
    static bool neverSleep();
};

} // namespace Engine
