#pragma once
#include "Content/Levels/LevelKit.h"

#include <vector>

namespace Engine {
class Camera;
}
namespace Korvane::Content {

// Segment templates of every strip and quality ("Legacy_Seg_<strip>_<quality>").
void RegisterLegacySegmentTemplates();
// The strip objects in the level logic's order: the three road strips under the car's lanes (left,
// centre, right) and the two white lines beside them, each a segment creator with its mesh creator below.
std::vector<LevelStrip> BuildLegacyTrack();
// The green-black void: sky, fog and light, and the scene's camera with its bloom and blur.
Engine::Camera& BuildLegacyLook();

} // namespace Korvane::Content
