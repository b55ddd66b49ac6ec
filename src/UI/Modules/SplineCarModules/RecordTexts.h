#pragma once
#include "Engine/Services/Localization.h"

#include <optional>
#include <string>

namespace Korvane::UI::Modules::SplineCarModules {

// The texts of the track records the player sees.
struct RecordTexts {
    // "New best!  120 → 240"; a first record has no old score.
    static Engine::Phrase NewBest(std::optional<int> previous, int best) {
        if (!previous) return {"end.new_best", {std::to_string(best)}};
        return {"end.new_best_from", {std::to_string(*previous), std::to_string(best)}};
    }
};

} // namespace Korvane::UI::Modules::SplineCarModules
