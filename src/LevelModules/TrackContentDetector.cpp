#include "LevelModules/TrackContentDetector.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "LevelModules/LevelContents/LevelContentObj.h"

namespace Korvane::LevelModules {

void TrackContentDetector::Update() {
    CoordinatesAnchor::CoordsTr* car = coordsTr.get();
    if (!car || !car->Coords()) return;
    TestCapsulePoint();
    lastPos = car->PosInCoords();
}

void TrackContentDetector::TestCapsulePoint() {
    CoordinatesAnchor::CoordsTr* car = coordsTr.get();
    if (!car || !car->Coords()) return;
    const CoordinatesAnchor::CoordsSystem& coords = *car->Coords();
    // The detector's offset on the car (the body slides sideways); the previous position is read in
    // the current system, so the sweep stays right across a re-centring.
    const glm::vec3 o = transform().position() - car->transform().position();
    const glm::vec3 a = coords.CoordsPosToScene(lastPos) + o;
    const glm::vec3 b = coords.CoordsPosToScene(car->PosInCoords()) + o;
    const glm::vec3 p = b + (b - a);
    Engine::Physics::OverlapCapsule(a, p, radius, hits_, mask, Engine::QueryTriggerInteraction::Collide);
    for (Engine::Collider* c : hits_)
        if (auto* obj = c->gameObject().GetComponentInParent<LevelContents::LevelContentObj>()) toInvoke.push_back(obj);
    for (LevelContents::LevelContentObj* obj : toInvoke) Invoke_OnDetect(*obj);
    toInvoke.clear();
}

} // namespace Korvane::LevelModules
