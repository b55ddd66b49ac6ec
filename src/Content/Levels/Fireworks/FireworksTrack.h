#pragma once
#include "Content/Levels/LevelKit.h"

#include <vector>

namespace Engine {
class Camera;
}
namespace Korvane::Content {

// The theme's screen in the level gallery: the city haze, the warm white road edge and a red bulb.
inline constexpr ThemePreview kFireworksPreview{.sky = {0.16f, 0.07f, 0.13f, 1}, .edge = {3.0f, 2.3f, 1.4f, 1}, .accent = {2.6f, 0.35f, 0.3f, 1}};

// Segment templates of every strip and quality ("Fireworks_Seg_<strip>_<quality>").
void RegisterFireworksSegmentTemplates();
// The strip objects of the level scene, in the level logic's set-up order.
std::vector<LevelStrip> BuildFireworksTrack();
// Sky, fog and light of the theme, and the scene's camera with its bloom and blur.
Engine::Camera& BuildFireworksLook();

} // namespace Korvane::Content
