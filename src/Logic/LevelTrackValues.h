#pragma once

namespace Korvane::Logic {

// Which track builder a theme's scene holds.
enum class SplineKind { Free, Offset };
// Which of the builder's point arrays the segment creators are laid along.
enum class SplineArrays { Fine, Coarse };

// A theme's build values: the one place the level, `korvane track` and the track preview read them.
struct LevelTrackValues {
    int smoothingPasses = 0;
    SplineKind builder = SplineKind::Free;
    SplineArrays arrays = SplineArrays::Fine;
    int contentCallsPerFrame = 2;
};

} // namespace Korvane::Logic
