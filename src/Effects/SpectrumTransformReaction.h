#pragma once
#include "Effects/SpectrumReaction.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Korvane::Effects {

// Spins the object about its own axis, faster when the music is loud.
class SpectrumTransformReaction : public SpectrumReaction {
public:
    // Set by the template or scene that builds it.
    float coeff = 0;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    bool randRotationDirection = false;
    float smooth = 0.1f;


    // The spin direction, 1 or -1.
    float direction() const { return sign; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Transform* tr = nullptr;
    float sign = 1;
    glm::quat targRotation{1, 0, 0, 0};
};

} // namespace Korvane::Effects
