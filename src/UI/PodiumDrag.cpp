/*
 * Pointer events only record the movement and FixedUpdate applies it, so several physics steps may
 * reuse one value until the drag's end zeroes it.
 */
#include "UI/PodiumDrag.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/UI/PointerEventData.h"

namespace Korvane::UI {

void PodiumDrag::OnBeginDrag(Engine::PointerEventData& data) { delta = data.delta; }

void PodiumDrag::OnDrag(Engine::PointerEventData& data) { delta = data.delta; }

void PodiumDrag::OnEndDrag(Engine::PointerEventData&) { delta = glm::vec2(0.0f); }

void PodiumDrag::FixedUpdate() {
    if (Engine::Rigidbody* body = podium.get()) body->AddRelativeTorque(Axis * delta.x);
}

} // namespace Korvane::UI
