/*
 * Pairs each of Retro's five segment creators with its own mesh creator, in set-up order, so the
 * base need not search for a mesh below the segment creator.
 */
#include "Logic/RetroLevelLogic.h"

namespace Korvane::Logic {

std::vector<ThemedLevelLogic::StripSlot> RetroLevelLogic::StripSlots() {
    return {{&trackSegmentCreatorLeft, &trackMeshCreatorLeft},
            {&trackSegmentCreatorCenter, &trackMeshCreatorCenter},
            {&trackSegmentCreatorRight, &trackMeshCreatorRight},
            {&trackSegmentCreatorLine0, &trackMeshCreatorLine0},
            {&trackSegmentCreatorLine1, &trackMeshCreatorLine1}};
}

} // namespace Korvane::Logic
