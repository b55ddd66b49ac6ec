#pragma once
#include "CoordinatesAnchor/CoordsSystem.h"
#include "CoordinatesAnchor/ICoordsObj.h"
#include "Engine/Core/Component.h"

#include <memory>

namespace CoordinatesAnchor {

// Places its scene object at a double-precision position in a CoordsSystem and keeps it there
// through every re-centring. The system is shared: it lives while anything is placed in it.
class CoordsTr : public Engine::Component, public ICoordsObj {
public:
    ~CoordsTr() override;

    const std::shared_ptr<CoordsSystem>& Coords() const override { return _coords; }
    // Moves the subscription to the new system; null removes it.
    void SetCoords(std::shared_ptr<CoordsSystem> coords) override;
    MathUtils::Vector3d PosInCoords() const override { return _posInCoords; }
    // Also sets the scene position (value + Offset) while the object lives. Without a system the
    // offset counts as zero.
    void SetPosInCoords(const MathUtils::Vector3d& pos) override;
    // The world rotation; identity, and writes dropped, once the object is gone.
    glm::quat RotationInCoords() const override;
    void SetRotationInCoords(const glm::quat& rotation) override;

    // Rewrites the scene position from the stored one and the new offset.
    virtual void OnCoordsTranslated();
    void OnDestroy() override;

    // The object's transform while it lives, otherwise null.
    Engine::Transform* Tr() const;

protected:
    std::shared_ptr<CoordsSystem> _coords;
    MathUtils::Vector3d _posInCoords;

private:
    void Unsubscribe();
    Engine::Event<>::Token subscription_ = 0;
};

} // namespace CoordinatesAnchor
