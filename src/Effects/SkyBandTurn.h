#pragma once
#include "Engine/Core/Component.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Korvane::Effects {

// Turns a sky's band slowly about an axis: the band's plane normal (a vector parameter of the sky's
// material) is its value at the start turned by game time × the rate.
class SkyBandTurn : public Engine::Component {
public:
    // Scene values.
    std::shared_ptr<Engine::Material> sky;
    std::string parameter = "_NebulaAxis";
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float degreesPerSecond = 1.0f;

    void Start() override;
    void Update() override;

private:
    glm::vec3 start_{0.0f};
    double startTime_ = 0.0;
};

} // namespace Korvane::Effects
