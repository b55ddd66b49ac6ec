#pragma once
#include <span>

namespace Korvane::UI::Modules::SplineCarModules {

// The lane choice of the self-driving demo, made as a player makes it: towards the coming
// crystals, the nearer ones first, and away from the pillars about to arrive.
class AutoSteer {
public:
    enum class Kind { Crystal, Pillar };
    // Something on the track seen from the car: how far ahead along the car's forward and how far
    // to its right, in scene units.
    struct Sighting {
        float ahead;
        float side;
        Kind kind;
    };
    // The lanes the taps control can reach: multiples of `len` from 0, within [min, max].
    struct Lanes {
        float len = 14.0f;
        float min = -14.0f;
        float max = 14.0f;
    };

    // `reach`: the distance the car covers in about a second; interest in a crystal halves every
    // third of it, and a pillar counts once it is within 0.4 of it.
    static float ChooseLane(std::span<const Sighting> seen, float current, const Lanes& lanes, float reach);
    // -1, 0 or 1: the lane step from `current` towards `target`.
    static int StepTowards(float current, float target);
};

} // namespace Korvane::UI::Modules::SplineCarModules
