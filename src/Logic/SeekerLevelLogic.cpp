/*
 * Lists the theme's five strips for the base set-up and hands the level's coordinates to the
 * companion and the gradient follower.
 */
#include "Logic/SeekerLevelLogic.h"

namespace Korvane::Logic {

std::vector<ThemedLevelLogic::StripSlot> SeekerLevelLogic::StripSlots() {
    return {FoundBelow(segCenter), FoundBelow(segL0), FoundBelow(segL1), FoundBelow(segL2), FoundBelow(segL3)};
}

// Init calls this before the curves and points are made; a reference left unset is passed over.
void SeekerLevelLogic::AfterBaseInit() {
    if (LevelModules::Seeker* companion = seeker.get())
        if (CoordinatesAnchor::CoordsTr* tr = companion->coordsTr.get()) tr->SetCoords(Coords());
    if (HardFollowCoords* follower = gradient.get())
        if (CoordinatesAnchor::CoordsTr* tr = follower->coordsGo.get()) tr->SetCoords(Coords());
}

} // namespace Korvane::Logic
