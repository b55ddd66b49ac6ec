#include "Engine/Core/Random.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Random, InsideUnitSphereFillsTheBallEvenly) {
    Engine::Random::InitState(11);
    constexpr int kDraws = 20000;
    int innerHalf = 0;
    glm::vec3 mean(0.0f);
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = Engine::Random::insideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        innerHalf += glm::length(p) < 0.5f;
        mean += p / float(kDraws);
    }
    // Even in volume: an eighth of the draws lie within half the radius (not half, as for a radius
    // drawn uniformly).
    EXPECT_NEAR(innerHalf / double(kDraws), 0.125, 0.015);
    EXPECT_LT(glm::length(mean), 0.02f);
}

TEST(Random, RotationUniformTurnsAnAxisToEveryDirectionAlike) {
    Engine::Random::InitState(12);
    constexpr int kDraws = 20000;
    int upperHalf = 0, nearPole = 0;
    for (int i = 0; i < kDraws; ++i) {
        const glm::quat q = Engine::Random::rotationUniform();
        ASSERT_NEAR(glm::length(q), 1.0f, 1e-5f);
        const glm::vec3 up = q * glm::vec3(0, 1, 0);
        upperHalf += up.y > 0;
        nearPole += up.y > 0.9f; // a cap of a twentieth of the sphere
    }
    EXPECT_NEAR(upperHalf / double(kDraws), 0.5, 0.015);
    EXPECT_NEAR(nearPole / double(kDraws), 0.05, 0.008);
}

} // namespace
