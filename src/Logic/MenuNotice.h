#pragma once
#include <optional>
#include <string>

namespace Korvane::Logic {

// A message for the player that the menu shows when it next appears (a track that cannot be
// played, say). Main thread only.
class MenuNotice {
public:
    static void Post(std::string message) { message_ = std::move(message); }
    static const std::optional<std::string>& Peek() { return message_; }
    static std::optional<std::string> Take() { return std::exchange(message_, std::nullopt); }

private:
    static inline std::optional<std::string> message_;
};

} // namespace Korvane::Logic
