#pragma once
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"

namespace CoordinatesAnchor {

// Keeps the coordinate system's observer object on the camera. Without a live, enabled camera it
// picks the first enabled one and waits a frame before following it.
class CoordsObserverCamFollower : public Engine::Component {
public:
    CoordsTr* CoordsTrObj() const { return _coordsTrObj.get(); }
    void SetCoordsTrObj(CoordsTr* coordsTr) { _coordsTrObj = coordsTr; }
    Engine::Camera* Target() const { return _target.get(); }
    void SetTarget(Engine::Camera* camera) { _target = camera; }

    void Update() override;

private:
    Engine::Ref<CoordsTr> _coordsTrObj;
    Engine::Ref<Engine::Camera> _target;
};

} // namespace CoordinatesAnchor
