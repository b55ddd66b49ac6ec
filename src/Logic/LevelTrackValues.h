#pragma once

namespace Korvane::Logic {

// Which track builder a theme's scene holds.
enum class SplineKind { Free, Offset };
// Which of the builder's point arrays the segment creators are laid along.
enum class SplineArrays { Fine, Coarse };

// Componentwise scale of every step of the free builder (its biScale): a theme whose scenery lies
// along the world's z axis keeps its track from drifting far sideways or climbing high.
struct StepScale {
    double x = 1, y = 1, z = 1;
};

// A theme's build values: the one place the level, `korvane track` and the track preview read them.
struct LevelTrackValues {
    int smoothingPasses = 0;
    SplineKind builder = SplineKind::Free;
    SplineArrays arrays = SplineArrays::Fine;
    int contentCallsPerFrame = 2;
    StepScale stepScale{};
};

} // namespace Korvane::Logic
