/*
 * Ties a content object to its register and coordinate component; both links can be null, and the
 * methods here then do nothing.
 */
#include "LevelModules/LevelContents/LevelContentObj.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "LevelModules/LevelContentManager.h"

namespace Korvane::LevelModules::LevelContents {

LevelContentManager* LevelContentObj::ContentManager() const { return contentManager_.get(); }
void LevelContentObj::SetContentManager(LevelContentManager* manager) { contentManager_ = manager; }
CoordinatesAnchor::CoordsTr* LevelContentObj::CoordsGoComponent() const { return coordsGoComponent.get(); }

void LevelContentObj::OnDestroy() {
    if (LevelContentManager* manager = ContentManager()) manager->TryRemoveObj(*this);
}

void LevelContentObj::HideOutOfSight() {
    // The object is only moved, not destroyed, so it stays in the register until OnDestroy.
    if (CoordinatesAnchor::CoordsTr* coords = CoordsGoComponent()) coords->SetPosInCoords({0.0, kOutOfSightY, 0.0});
}

} // namespace Korvane::LevelModules::LevelContents
