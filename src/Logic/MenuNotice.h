#pragma once
#include "Engine/Services/Localization.h"

#include <optional>
#include <utility>

namespace Korvane::Logic {

// A message for the player that the menu shows when it next appears (a track that cannot be
// played, say), kept as a phrase so it is shown in the language of the moment. Main thread only.
class MenuNotice {
public:
    static void Post(Engine::Phrase message) { message_ = std::move(message); }
    static const std::optional<Engine::Phrase>& Peek() { return message_; }
    static std::optional<Engine::Phrase> Take() { return std::exchange(message_, std::nullopt); }

private:
    static inline std::optional<Engine::Phrase> message_;
};

} // namespace Korvane::Logic
