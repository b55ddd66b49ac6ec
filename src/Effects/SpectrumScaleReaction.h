#pragma once
#include "Effects/SpectrumReaction.h"

#include <glm/vec3.hpp>

namespace Korvane::Effects {

// Breathes the object's local scale with the live spectrum's loudness, per axis.
class SpectrumScaleReaction : public SpectrumReaction {
public:
    // Set by the template or scene that builds it.
    float smooth = 0.1f;
    float coeff = 0;
    glm::vec3 axis{1.0f};


    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Transform* tr = nullptr;
    glm::vec3 baseScale{1.0f};
    glm::vec3 targScale{1.0f};
};

} // namespace Korvane::Effects
