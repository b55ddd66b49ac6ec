#include "Engine/Math/Rotation.h"
#include "Engine/Math/SmoothDamp.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectVecNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Rotation, EulerTurnsAboutZThenXThenY) {
    // 90 degrees about x then about y: +z goes to -y (x) and stays there (y).
    const glm::quat q = Engine::Rotation::Euler({90, 90, 0});
    ExpectVecNear(q * glm::vec3(0, 0, 1), {0, -1, 0});
    // z first: +x to +y, then x turns +y to +z, then y turns +z to +x.
    ExpectVecNear(Engine::Rotation::Euler({90, 90, 90}) * glm::vec3(1, 0, 0), {1, 0, 0});
    ExpectVecNear(Engine::Rotation::Euler({0, 30, 0}) * glm::vec3(0, 0, 1), {0.5f, 0, std::sqrt(3.0f) / 2});
}

TEST(Rotation, LookRotationPointsForwardAndKeepsUpAsCloseAsItCan) {
    const glm::vec3 f = glm::normalize(glm::vec3(1, 0.2f, 2));
    const glm::vec3 up = glm::normalize(glm::vec3(0.1f, 1, 0));
    const glm::quat q = Engine::Rotation::LookRotation(f * 3.0f, up);
    ExpectVecNear(q * glm::vec3(0, 0, 1), f);
    const glm::vec3 u = q * glm::vec3(0, 1, 0);
    EXPECT_NEAR(glm::dot(u, f), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::dot(q * glm::vec3(1, 0, 0), up), 0.0f, 1e-6f); // up lies in the y-z plane
    EXPECT_GT(glm::dot(u, up), 0.9f);
    // Up along forward: any perpendicular up, never NaN.
    const glm::quat v = Engine::Rotation::LookRotation({0, 1, 0}, {0, 2, 0});
    ExpectVecNear(v * glm::vec3(0, 0, 1), {0, 1, 0});
    EXPECT_FALSE(std::isnan(v.w));
}

TEST(SmoothDamp, OneStepFollowsTheCriticallyDampedFormula) {
    glm::vec3 velocity(0);
    // omega 4, x 0.4, e = 1 / 1.49184; c = -14, tmp = -5.6.
    const glm::vec3 next = Engine::SmoothDamp::Step({0, 0, 0}, {14, 0, 0}, velocity, 0.5f, 0.1f);
    const float e = 1.0f / 1.49184f;
    EXPECT_NEAR(next.x, 14 - 19.6f * e, 1e-4f);
    EXPECT_NEAR(velocity.x, 22.4f * e, 1e-4f);
    EXPECT_EQ(next.y, 0.0f);
}

TEST(SmoothDamp, AStepThatWouldPassTheTargetLandsOnItAndStops) {
    glm::vec3 velocity(1000, 0, 0);
    const glm::vec3 next = Engine::SmoothDamp::Step({0, 0, 0}, {1, 0, 0}, velocity, 0.5f, 0.1f);
    EXPECT_EQ(next, glm::vec3(1, 0, 0));
    EXPECT_EQ(velocity, glm::vec3(0));
    // Already there and at rest: stays.
    EXPECT_EQ(Engine::SmoothDamp::Step({1, 0, 0}, {1, 0, 0}, velocity, 0.5f, 0.1f), glm::vec3(1, 0, 0));
}

} // namespace
