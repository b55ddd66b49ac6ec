#pragma once
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

#include <glm/vec3.hpp>
#include <string>

namespace Korvane::LevelModules {

// Scrubs an animation by how two objects face each other: d = (cv in the container's space) ·
// (targVec in the target's space), shown at normalised time clamp(d × coeff + 0.5, 0, 1).
class AnimatorPlayByRotation : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::GameObject> target;
    float coeff = 0.5f;
    std::string stateName;
    Engine::Ref<Engine::Animator> anim;
    glm::vec3 cv{0.0f, 0.0f, 1.0f};
    glm::vec3 targVec{0.0f, 0.0f, 1.0f};

    void Start() override;
    void Update() override;

private:
    int stateHash_ = 0;
};

} // namespace Korvane::LevelModules
