#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Engine {
class Renderer;
}

namespace Korvane::Effects {

// Turns a car into a see-through ghost of one pale colour: its paint blends over the scene, its
// glowing parts add light, its exhaust is off. Applied every frame, after whatever recolours the
// car, on the renderers' own materials.
class GhostLook : public Engine::Component {
public:
    // Set by whoever makes the ghost.
    glm::vec4 paint{0.55f, 0.85f, 1.0f, 0.32f};
    glm::vec4 rim{0.35f, 0.75f, 1.0f, 1.0f};
    float glowShare = 0.5f; // of the rim colour, for the glowing parts

    void Start() override;
    void LateUpdate() override;

private:
    std::vector<Engine::Ref<Engine::Renderer>> renderers_;
};

} // namespace Korvane::Effects
