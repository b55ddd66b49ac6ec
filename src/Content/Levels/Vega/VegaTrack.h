#pragma once
#include "Content/Levels/LevelKit.h"

#include <vector>

namespace Engine {
class Camera;
}
namespace Korvane::Content {

inline constexpr ThemePreview kVegaPreview{
    .sky = {0.11f, 0.05f, 0.26f, 1}, .edge = {1.1f, 2.9f, 3.5f, 1}, .accent = {3.0f, 0.35f, 2.6f, 1}};

// Segment templates of every strip and quality ("Vega_Seg_<strip>_<quality>").
void RegisterVegaSegmentTemplates();
// The strip objects of the level scene, each a segment creator with its profile's mesh creator below,
// in the level logic's order: centre road, rails 0-3, the two side wings B0 and B1, and the far floor.
std::vector<LevelStrip> BuildVegaTrack();
// Sky, fog and light of the theme, and the scene's camera with its bloom and blur.
Engine::Camera& BuildVegaLook();

} // namespace Korvane::Content
