#pragma once
#include "Content/Levels/LevelKit.h"

#include <vector>

namespace Engine {
class Camera;
}
namespace Korvane::Content {

// The theme's screen in the level gallery: the sunset, the peach road edge and the hot pink arks.
inline constexpr ThemePreview kHorizonPreview{.sky = {0.78f, 0.3f, 0.1f, 1}, .edge = {3.2f, 1.6f, 0.9f, 1}, .accent = {3.2f, 0.35f, 1.4f, 1}};

// Segment templates of every strip and quality ("Horizon_Seg_<strip>_<quality>").
void RegisterHorizonSegmentTemplates();
// The strip objects of the level scene, in the level logic's set-up order.
std::vector<LevelStrip> BuildHorizonTrack();
// Sky, fog and light of the theme, and the scene's camera with its bloom and blur.
Engine::Camera& BuildHorizonLook();

} // namespace Korvane::Content
