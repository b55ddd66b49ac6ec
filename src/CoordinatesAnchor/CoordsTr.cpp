/*
 * Ties a scene object to a CoordsSystem. The stored position is the source, and the scene position
 * is recomputed from it on each write and each re-centring. SetCoords subscribes to the system's
 * event, whose handler comes back through SetPosInCoords.
 */
#include "CoordinatesAnchor/CoordsTr.h"

#include "Engine/Core/GameObject.h"

namespace CoordinatesAnchor {

using MathUtils::Vector3d;

CoordsTr::~CoordsTr() { Unsubscribe(); }

// Token 0 means no subscription, so repeated calls do nothing.
void CoordsTr::Unsubscribe() {
    if (_coords && subscription_ != 0) _coords->OnCoordsTranslated.Unsubscribe(subscription_);
    subscription_ = 0;
}

// Unsubscribes while the old system is still held. The object itself does not move until the next
// SetPosInCoords or re-centring.
void CoordsTr::SetCoords(std::shared_ptr<CoordsSystem> coords) {
    Unsubscribe();
    _coords = std::move(coords);
    if (!_coords) return;
    // The handler may outlive this component only if the runtime drops it without its destruction
    // hook; the weak reference keeps that harmless.
    std::weak_ptr<Engine::Component> self = weak_from_this();
    subscription_ = _coords->OnCoordsTranslated.Subscribe([self, this] {
        if (auto alive = self.lock(); alive && !alive->destroyed()) OnCoordsTranslated();
    });
}

void CoordsTr::SetPosInCoords(const Vector3d& pos) {
    _posInCoords = pos;
    if (Engine::Transform* tr = Tr()) tr->SetPosition(_coords ? _coords->CoordsPosToScene(pos) : static_cast<glm::vec3>(pos));
}

glm::quat CoordsTr::RotationInCoords() const {
    if (Engine::Transform* tr = Tr()) return tr->rotation();
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void CoordsTr::SetRotationInCoords(const glm::quat& rotation) {
    if (Engine::Transform* tr = Tr()) tr->SetRotation(rotation);
}

void CoordsTr::OnCoordsTranslated() { SetPosInCoords(PosInCoords()); }

void CoordsTr::OnDestroy() { SetCoords(nullptr); }

Engine::Transform* CoordsTr::Tr() const {
    // Checks both, since a component can be destroyed while its object lives on.
    if (destroyed() || gameObject().destroyed()) return nullptr;
    return &transform();
}

} // namespace CoordinatesAnchor
