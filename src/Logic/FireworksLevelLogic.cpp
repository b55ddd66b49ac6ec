/*
 * Lists the theme's strips and the order in which they and the content take their turn each frame.
 */
#include "Logic/FireworksLevelLogic.h"

namespace Korvane::Logic {

std::vector<ThemedLevelLogic::StripSlot> FireworksLevelLogic::StripSlots() {
    return {{.segment = &trackSegmentCreatorLeft},
            {.segment = &trackSegmentCreatorCenter},
            {.segment = &trackSegmentCreatorRight},
            {.segment = &trackSegmentCreatorL0},
            {.segment = &trackSegmentCreatorL1}};
}

std::vector<ThemedLevelLogic::FrameStep> FireworksLevelLogic::FrameSteps() const {
    using Kind = FrameStep::Kind;
    // The numbers index the list from StripSlots: 3 and 4 are L0 and L1.
    return {{Kind::Strip, 0}, {Kind::Strip, 1}, {Kind::Strip, 2}, {Kind::Content}, {Kind::Strip, 3}, {Kind::Strip, 4}};
}

} // namespace Korvane::Logic
