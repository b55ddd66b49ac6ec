#pragma once
#include "Content/Levels/LevelKit.h"

#include <vector>

namespace Engine {
class Camera;
}
namespace Korvane::Content {

// Its screen in the menu's gallery: steel grey, white panel light, warning orange.
inline constexpr ThemePreview kStationPreview{.sky = {0.035f, 0.032f, 0.028f, 1}, .edge = {2.8f, 2.3f, 1.6f, 1}, .accent = {3.2f, 1.9f, 0.2f, 1}};

// Segment templates of the Station track's strips.
void RegisterStationSegmentTemplates();
// The strips in the level logic's order: the road, rails L0 and L1, decks D0 and D1.
std::vector<LevelStrip> BuildStationTrack();
// Space through the windows, the station's grey haze and white light, and the camera.
Engine::Camera& BuildStationLook();

} // namespace Korvane::Content
