#pragma once
#include "Logic/ThemedLevelLogic.h"

namespace Korvane::Logic {

// The themes whose track is a centre road and four lines, each strip's mesh creator found below its
// segment creator.
class CenterLinesLevelLogic : public ThemedLevelLogic {
public:
    // Scene values, in set-up order.
    Engine::Ref<LevelModules::TrackSegmentCreator> segCenter, segL0, segL1, segL2, segL3;

    std::vector<StripSlot> StripSlots() override { return {{&segCenter}, {&segL0}, {&segL1}, {&segL2}, {&segL3}}; }
};

} // namespace Korvane::Logic
