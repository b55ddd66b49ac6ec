#pragma once
#include "Content/Levels/LevelKit.h"

#include <vector>

namespace Engine {
class Camera;
}
namespace Korvane::Content {

// Its screen in the menu's gallery: wet black under a magenta haze, cyan edges, red-pink neon.
inline constexpr ThemePreview kNew_KyotoPreview{.sky = {0.13f, 0.03f, 0.08f, 1}, .edge = {0.2f, 2.6f, 3.0f, 1}, .accent = {3.4f, 0.25f, 0.7f, 1}};

// Segment templates of the New_Kyoto track's strips.
void RegisterNew_KyotoSegmentTemplates();
// The strips in the level logic's order: the road, the left and right side strips, lines L0 and L1.
std::vector<LevelStrip> BuildNew_KyotoTrack();
// The rainy sky, the city's magenta haze, and the camera.
Engine::Camera& BuildNew_KyotoLook();

} // namespace Korvane::Content
