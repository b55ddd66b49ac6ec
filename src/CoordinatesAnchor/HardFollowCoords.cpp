/*
 * Works on stored positions, not scene ones, so re-centring leaves the spacing between the two
 * unchanged.
 */
#include "CoordinatesAnchor/HardFollowCoords.h"

void HardFollowCoords::Update() {
    CoordinatesAnchor::CoordsTr* follower = coordsGo.get();
    CoordinatesAnchor::CoordsTr* leader = target.get();
    if (!follower || !leader) return;
    follower->SetPosInCoords(leader->PosInCoords() + offset);
}
