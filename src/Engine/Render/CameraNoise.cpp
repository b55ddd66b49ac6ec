/*
 * Turns an accumulated phase into repeatable shake offsets. Update advances the phase, and the two
 * offset methods read it without changing it, so repeated calls between updates agree. Channels 0
 * to 2 drive position and 3 to 5 rotation, which lets the axes move independently.
 */
#include "Engine/Render/CameraNoise.h"

#include "Engine/Core/Time.h"
#include "Engine/Math/Rotation.h"

#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

float Hash01(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    // Keeps 24 bits, which a float holds exactly, so the result reaches 0 but stays below 1.
    return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0x1000000);
}

} // namespace

// Three sines at incommensurate rates with phases drawn from the seed: smooth, never periodic in
// practice, and the same on every machine.
float CameraNoise::Noise(float t, unsigned seed, int channel) {
    constexpr float kTwoPi = 6.28318530718f;
    constexpr float kRates[3] = {1.0f, 2.137f, 4.31f};
    // The weights add up to 1, which bounds the sum to [-1, 1].
    constexpr float kWeights[3] = {0.55f, 0.3f, 0.15f};
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float phase = Hash01(seed * 977u + static_cast<unsigned>(channel) * 131u + static_cast<unsigned>(i)) * kTwoPi;
        sum += kWeights[i] * std::sin(t * kRates[i] * kTwoPi + phase);
    }
    return sum;
}

// Adding up steps lets frequencyGain change the speed without making the phase jump.
void CameraNoise::Update() { phase_ += static_cast<float>(Time::deltaTime()) * frequency * frequencyGain; }

glm::vec3 CameraNoise::PositionOffset() const {
    const glm::vec3 n(Noise(phase_, seed, 0), Noise(phase_, seed, 1), Noise(phase_, seed, 2));
    return n * positionAmplitude * amplitudeGain;
}

glm::quat CameraNoise::RotationOffset() const {
    const glm::vec3 n(Noise(phase_, seed, 3), Noise(phase_, seed, 4), Noise(phase_, seed, 5));
    return Rotation::Euler(n * rotationAmplitude * amplitudeGain);
}

} // namespace Engine
