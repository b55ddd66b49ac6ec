#pragma once
#include <optional>
#include <string>

namespace Engine {

// What the game asks about the platform it runs on.
struct PlatformInfo {
    // Android or iOS (or what a test pretends).
    static bool IsMobilePlatform();
    // Pretends to run on a phone (true) or a desktop (false) until cleared with nothing (tests).
    static void SetMobileOverride(std::optional<bool> mobile) { mobileOverride_ = mobile; }
    // The user's locale for messages: LC_ALL, LC_MESSAGES, LANG (the first one set, in POSIX's
    // order), else the first of the system's preferred locales; "" when nothing says.
    static std::string MessagesLocale();

private:
    static inline std::optional<bool> mobileOverride_;
};

} // namespace Engine
