/*
 * Inverts CoordsPosToScene each frame: the stored position becomes the scene position minus the
 * offset.
 */
#include "CoordinatesAnchor/CoordsTrInv.h"

namespace CoordinatesAnchor {

void CoordsTrInv::Update() {
    Engine::Transform* tr = Tr();
    if (!tr || !_coords) return;
    _posInCoords = MathUtils::Vector3d(tr->position()) - _coords->Offset();
}

} // namespace CoordinatesAnchor
