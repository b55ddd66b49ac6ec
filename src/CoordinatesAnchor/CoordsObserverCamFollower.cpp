/*
 * Copies the camera's scene position to the observer each frame, first replacing a lost or
 * disabled camera.
 */
#include "CoordinatesAnchor/CoordsObserverCamFollower.h"

#include "Engine/Core/Transform.h"

namespace CoordinatesAnchor {

void CoordsObserverCamFollower::Update() {
    Engine::Camera* camera = _target.get();
    if (!camera || !camera->isActiveAndEnabled()) {
        const auto& cameras = Engine::Camera::allCameras();
        // With no camera to pick, the old target stays and the search repeats next frame.
        if (!cameras.empty() && cameras.front()) _target = cameras.front();
        return;
    }
    if (CoordsTr* observer = _coordsTrObj.get())
        if (Engine::Transform* tr = observer->Tr()) tr->SetPosition(camera->transform().position());
}

} // namespace CoordinatesAnchor
