#pragma once
#include "Engine/Core/Component.h"

#include <glm/vec3.hpp>

namespace Korvane::LevelModules {

// Turns its object about `axis` (its own local axis) at `coeff` degrees per second per unit of axis.
class TransformRotator : public Engine::Component {
public:
    float coeff = 0.0f;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};

    void Update() override;
};

} // namespace Korvane::LevelModules
