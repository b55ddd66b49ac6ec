#pragma once
#include "Content/Levels/LevelKit.h"

#include <vector>

namespace Engine {
class Camera;
}
namespace Korvane::Content {

// Its screen in the menu's gallery: black data space, electric blue edges, white accents.
inline constexpr ThemePreview kSeekerPreview{.sky = {0.01f, 0.03f, 0.09f, 1}, .edge = {0.6f, 1.6f, 4.0f, 1}, .accent = {2.4f, 2.7f, 3.2f, 1}};

// Segment templates of the Seeker track's strips.
void RegisterSeekerSegmentTemplates();
// The strips in the level logic's order: the centre road and lines 0-3.
std::vector<LevelStrip> BuildSeekerTrack();
// The data-space sky, its blue fog and cold light, and the camera.
Engine::Camera& BuildSeekerLook();

} // namespace Korvane::Content
