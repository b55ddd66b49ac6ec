/*
 * Defines the strips and frame order of the theme and ties its terrain and arcs to the level's
 * coordinates. Both get the coordinates once the track points exist, and the terrain is then told
 * the car's position during each frame's theme step.
 */
#include "Logic/LegacyLevelLogic.h"

#include "Characters/SplineRacer.h"

namespace Korvane::Logic {

std::vector<ThemedLevelLogic::StripSlot> LegacyLevelLogic::StripSlots() {
    return {{&trackSegmentCreatorLeft},
            {&trackSegmentCreatorCenter},
            {&trackSegmentCreatorRight},
            {&trackSegmentCreatorL0},
            {&trackSegmentCreatorL1}};
}

std::vector<ThemedLevelLogic::FrameStep> LegacyLevelLogic::FrameSteps() const {
    using Kind = FrameStep::Kind;
    // The strip numbers index the list from StripSlots, so reordering one means renumbering the
    // other.
    return {{Kind::Strip, 0}, {Kind::Strip, 1}, {Kind::Strip, 2}, {Kind::Theme},
            {Kind::Content},  {Kind::Strip, 3}, {Kind::Strip, 4}};
}

void LegacyLevelLogic::AfterPointsGenerated() {
    if (LevelModules::TetraGrid* grid = tetraGrid.get()) {
        grid->SetCoords(Coords());
        grid->Init();
    }
    if (LevelModules::Waveflow* arcs = waveflow.get()) arcs->SetCoords(Coords());
}

void LegacyLevelLogic::ThemeFrameStep(float) {
    LevelModules::TetraGrid* grid = tetraGrid.get();
    Characters::SplineRacer* car = Character();
    // Without a terrain or a car the observer position is left unchanged.
    if (!grid || !car) return;
    if (auto* coordsTr = car->CoordsGoComponent()) grid->ObserverPositionInCoords = coordsTr->PosInCoords();
}

} // namespace Korvane::Logic
