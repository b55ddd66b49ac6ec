#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/EventHandlers.h"

#include <glm/glm.hpp>

namespace Engine {
class Rigidbody;
}

namespace Korvane::UI {

// Spins the turntable podium: while the player drags across the area this sits on, each physics
// step gives the podium's body a torque along `Axis` (in its own frame) scaled by the drag's last
// movement; the body's own angular drag slows it down after release.
class PodiumDrag : public Engine::Component,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
public:
    glm::vec3 Axis{0.0f, -1.0f, 0.0f};
    Engine::Ref<Engine::Rigidbody> podium;

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;
    void FixedUpdate() override;

    glm::vec2 Delta() const { return delta; }

private:
    glm::vec2 delta{0.0f};
};

} // namespace Korvane::UI
