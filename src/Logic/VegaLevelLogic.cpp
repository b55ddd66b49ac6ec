/*
 * Pairs each segment creator of the theme with its mesh creator for the base class to set up.
 */
#include "Logic/VegaLevelLogic.h"

namespace Korvane::Logic {

std::vector<ThemedLevelLogic::StripSlot> VegaLevelLogic::StripSlots() {
    // A slot's position is the index a FrameStep refers to, and arrays stays unset.
    return {{&trackSegmentCreatorCenter, &trackMeshCreatorCenter},
            {&trackSegmentCreatorLine0, &trackMeshCreatorLine0},
            {&trackSegmentCreatorLine1, &trackMeshCreatorLine1},
            {&trackSegmentCreatorLine2, &trackMeshCreatorLine2},
            {&trackSegmentCreatorLine3, &trackMeshCreatorLine3},
            {&trackSegmentCreatorB0, &trackMeshCreatorB0},
            {&trackSegmentCreatorB1, &trackMeshCreatorB1},
            {&trackSegmentCreatorBackground, &trackMeshCreatorBackground}};
}

} // namespace Korvane::Logic
