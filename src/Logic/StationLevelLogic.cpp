/*
 * Lists Station's five segment creators as strips, in the order the base sets them up and steps
 * them.
 */
#include "Logic/StationLevelLogic.h"

namespace Korvane::Logic {

std::vector<ThemedLevelLogic::StripSlot> StationLevelLogic::StripSlots() {
    return {FoundBelow(segCenter), FoundBelow(segL0), FoundBelow(segL1), FoundBelow(segD0), FoundBelow(segD1)};
}

} // namespace Korvane::Logic
