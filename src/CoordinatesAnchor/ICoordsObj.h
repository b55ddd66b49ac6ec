/*
 * Defines the placement contract that CoordsTr implements, so callers can position and turn an
 * object without knowing its type.
 */
#pragma once
#include "MathUtils/Vector3d.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace CoordinatesAnchor {

class CoordsSystem;

// Something placed in a floating-origin coordinate system.
class ICoordsObj {
public:
    virtual ~ICoordsObj() = default;
    // Returned by reference, so it may change when SetCoords runs; copy it to keep the old system
    // alive.
    virtual const std::shared_ptr<CoordsSystem>& Coords() const = 0;
    virtual void SetCoords(std::shared_ptr<CoordsSystem> coords) = 0;
    virtual MathUtils::Vector3d PosInCoords() const = 0;
    virtual void SetPosInCoords(const MathUtils::Vector3d& pos) = 0;
    virtual glm::quat RotationInCoords() const = 0;
    virtual void SetRotationInCoords(const glm::quat& rotation) = 0;
};

} // namespace CoordinatesAnchor
