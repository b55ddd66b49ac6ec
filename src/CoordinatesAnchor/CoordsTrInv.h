#pragma once
#include "CoordinatesAnchor/CoordsTr.h"

namespace CoordinatesAnchor {

// A CoordsTr whose object is moved by other means (the engine, an animation, a camera rig): each
// frame it reads its position in the system back from the scene instead of writing it.
class CoordsTrInv : public CoordsTr {
public:
    void Update() override;
};

} // namespace CoordinatesAnchor
