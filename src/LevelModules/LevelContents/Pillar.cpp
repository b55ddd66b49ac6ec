/*
 * A hit only moves the pillar away; the character plays no part.
 */
#include "LevelModules/LevelContents/Pillar.h"

namespace Korvane::LevelModules::LevelContents {

void Pillar::DestroyPillar(Characters::SplineRacer* /*character*/) { HideOutOfSight(); }

} // namespace Korvane::LevelModules::LevelContents
