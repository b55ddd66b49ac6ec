#pragma once

namespace Engine {

// What the game asks about the platform it runs on.
struct PlatformInfo {
    // Android or iOS.
    static bool IsMobilePlatform();
};

} // namespace Engine
