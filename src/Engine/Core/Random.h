#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Engine {

// The global random source (xorshift128): deterministic for a given seed.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform in [0, 1].
    static float value();
    // Uniform float in [min, max].
    static float Range(float min, float max);
    // Uniform int in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    static std::uint32_t NextUInt();
    // Uniform over the volume of the ball of radius 1.
    static glm::vec3 insideUnitSphere();
    // Uniform over all rotations.
    static glm::quat rotationUniform();
};

} // namespace Engine
