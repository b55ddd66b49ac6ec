/*
 * A hit only moves the room away; the character plays no part.
 */
#include "LevelModules/LevelContents/Room.h"

namespace Korvane::LevelModules::LevelContents {

void Room::DestroyRoom(Characters::SplineRacer* /*character*/) { HideOutOfSight(); }

} // namespace Korvane::LevelModules::LevelContents
