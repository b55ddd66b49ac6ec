/*
 * Lists the theme's strips in set-up order: left, centre, right, then the lines.
 */
#include "Logic/DistantLandsLevelLogic.h"

namespace Korvane::Logic {

std::vector<ThemedLevelLogic::StripSlot> DistantLandsLevelLogic::StripSlots() {
    return {{.segment = &segLeft}, {.segment = &segCenter}, {.segment = &segRight}, {.segment = &segL0}, {.segment = &segL1}};
}

} // namespace Korvane::Logic
