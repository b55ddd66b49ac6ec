/*
 * Pairs each of the theme's segment creators with its own mesh creator, in set-up order.
 */
#include "Logic/HorizonLevelLogic.h"

namespace Korvane::Logic {

std::vector<ThemedLevelLogic::StripSlot> HorizonLevelLogic::StripSlots() {
    return {{.segment = &segmentCreatorCenter, .mesh = &meshCreatorCenter},
            {.segment = &segmentCreatorBack, .mesh = &meshCreatorBack, .arrays = SplineArrays::Coarse},
            {.segment = &segmentCreatorLine0, .mesh = &meshCreatorLine0},
            {.segment = &segmentCreatorLine1, .mesh = &meshCreatorLine1},
            {.segment = &segmentCreatorLine2, .mesh = &meshCreatorLine2},
            {.segment = &segmentCreatorLine3, .mesh = &meshCreatorLine3}};
}

} // namespace Korvane::Logic
