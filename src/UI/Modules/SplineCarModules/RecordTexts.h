#pragma once
#include <optional>
#include <string>

namespace Korvane::UI::Modules::SplineCarModules {

// The texts of the track records the player sees.
struct RecordTexts {
    // "New best!  120 → 240"; a first record has no old score.
    static std::string NewBest(std::optional<int> previous, int best) {
        return "New best!  " + (previous ? std::to_string(*previous) + " \u2192 " : std::string()) + std::to_string(best);
    }
};

} // namespace Korvane::UI::Modules::SplineCarModules
