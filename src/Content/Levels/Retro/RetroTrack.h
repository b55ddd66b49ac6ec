#pragma once
#include "Content/Levels/LevelKit.h"

#include <vector>

namespace Engine {
class Camera;
}
namespace Korvane::Content {

// The synthwave themes' tracks share one layout in the level logics' order: the left shoulder, the
// road, the right shoulder and two rails; Retro dresses it for the sunset, Retro_2 for the night.
void RegisterRetroSegmentTemplates();
std::vector<LevelStrip> BuildRetroTrack();
// The 80s sunset: a purple sky, the big striped sun ahead, a magenta haze over the grid.
Engine::Camera& BuildRetroLook();

void RegisterRetro_2SegmentTemplates();
std::vector<LevelStrip> BuildRetro_2Track();
// The same era at night: stars, the moon, a violet glow on the horizon.
Engine::Camera& BuildRetro_2Look();

} // namespace Korvane::Content
