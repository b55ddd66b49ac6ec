#pragma once
#include <optional>

namespace Engine {

// What the game asks about the platform it runs on.
struct PlatformInfo {
    // Android or iOS (or what a test pretends).
    static bool IsMobilePlatform();
    // Pretends to run on a phone (true) or a desktop (false) until cleared with nothing (tests).
    static void SetMobileOverride(std::optional<bool> mobile) { mobileOverride_ = mobile; }

private:
    static inline std::optional<bool> mobileOverride_;
};

} // namespace Engine
