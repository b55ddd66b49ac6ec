#pragma once
#include "Engine/Core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// Procedural shake of a virtual camera: smooth noise on position and rotation whose size and speed
// the game scales each frame with the two gains. It advances with game time, so a pause holds it.
class CameraNoise : public Component {
public:
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    glm::vec3 positionAmplitude{0.04f, 0.04f, 0.02f}; // units at gain 1
    glm::vec3 rotationAmplitude{0.6f, 0.6f, 0.9f};    // degrees at gain 1
    float frequency = 1.2f;                            // noise cycles per second at gain 1
    unsigned seed = 1;

    // Smooth noise in [-1, 1] along `t` for channel `channel`.
    static float Noise(float t, unsigned seed, int channel);

    glm::vec3 PositionOffset() const;
    glm::quat RotationOffset() const;
    float phase() const { return phase_; }

    void Update() override;

private:
    float phase_ = 0.0f;
};

} // namespace Engine
