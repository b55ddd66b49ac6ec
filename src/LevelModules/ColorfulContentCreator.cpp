/*
 * Plans the beat content first, then the ground and the end wall.
 */
#include "LevelModules/ColorfulContentCreator.h"

namespace Korvane::LevelModules {

void ColorfulContentCreator::PreGenerateContent() {
    BeatWalk();
    CreateGround();
    CreateEndWall();
}

} // namespace Korvane::LevelModules
