#pragma once
#include <array>

namespace Engine {
class Camera;
}
namespace Korvane::LevelModules {
class TrackMeshCreator;
class TrackSegmentCreator;
} // namespace Korvane::LevelModules

namespace Korvane::Content {

// The Vega track's eight strips in the level logic's order: centre road, rails 0-3, the two side
// wings B0 and B1, and the far floor.
inline constexpr int kVegaStripCount = 8;
struct VegaTrackStrips {
    std::array<LevelModules::TrackSegmentCreator*, kVegaStripCount> creators{};
    std::array<LevelModules::TrackMeshCreator*, kVegaStripCount> meshCreators{};
};

// Segment templates of every strip and quality ("Vega_Seg_<strip>_<quality>").
void RegisterVegaSegmentTemplates();
// The strip objects of the level scene, each a segment creator with its profile's mesh creator below.
VegaTrackStrips BuildVegaTrack();
// Sky, fog and light of the theme, and the scene's camera with its bloom and blur.
Engine::Camera& BuildVegaLook();

} // namespace Korvane::Content
