/*
 * Gives one strip slot for each of the theme's five segment creators, in set-up order.
 */
#include "Logic/New_KyotoLevelLogic.h"

namespace Korvane::Logic {

std::vector<ThemedLevelLogic::StripSlot> New_KyotoLevelLogic::StripSlots() {
    return {FoundBelow(segCenter), FoundBelow(segLeft), FoundBelow(segRight), FoundBelow(segL0), FoundBelow(segL1)};
}

} // namespace Korvane::Logic
