#pragma once
#include "Content/Levels/LevelKit.h"

#include <vector>

namespace Engine {
class Camera;
}
namespace Korvane::Content {

// The theme's screen in the level gallery: the dawn sky, the amber road edge and the turquoise inlays.
inline constexpr ThemePreview kDistantLandsPreview{.sky = {0.03f, 0.2f, 0.36f, 1}, .edge = {2.6f, 1.35f, 0.3f, 1}, .accent = {0.25f, 2.4f, 2.1f, 1}};

// Segment templates of every strip and quality ("DistantLands_Seg_<strip>_<quality>").
void RegisterDistantLandsSegmentTemplates();
// The strip objects of the level scene, in the level logic's set-up order.
std::vector<LevelStrip> BuildDistantLandsTrack();
// Sky, fog and light of the theme, and the scene's camera with its bloom and blur.
Engine::Camera& BuildDistantLandsLook();

} // namespace Korvane::Content
