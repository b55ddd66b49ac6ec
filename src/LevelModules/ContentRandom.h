#pragma once
#include <cstdint>
#include <random>

namespace Korvane::LevelModules {

// The beat walk's seeded generator: the same seed gives the same draws on every platform and
// standard library (the engine is fixed by the standard; the range mapping is our own).
class ContentRandom {
public:
    explicit ContentRandom(std::uint32_t seed) : engine_(seed) {}

    // Uniform integer in [min, max], both included; min when max < min.
    int Range(int min, int max);

private:
    std::mt19937 engine_;
};

} // namespace Korvane::LevelModules
