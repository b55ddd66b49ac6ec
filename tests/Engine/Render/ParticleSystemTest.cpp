/*
 * Feeds time steps to a particle system by hand and checks its particle count and world bounds.
 * MakeSystem seeds the shared random generator before it builds the system, so the spread of spawn
 * points repeats from run to run. The tests of spawn shapes switch steady emission off, emit a
 * batch themselves, move it with a single step and then read the positions back through the
 * bounds.
 */
#include "Support/WorldFixture.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Shader.h"

namespace {

using ParticleSystemTest = TestSupport::WorldFixture;

Engine::ParticleSystem& MakeSystem() {
    Engine::Random::InitState(7);
    auto& ps = Engine::GameObject::Create("fx").AddComponent<Engine::ParticleSystem>();
    ps.startLifetime = 1.0f;
    ps.rateOverTime = 20.0f;
    return ps;
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndRetiresParticlesAfterTheirLifetime) {
    Engine::ParticleSystem& ps = MakeSystem();
    // 1/32 s is exact in binary, so the time adds up without rounding: 16 steps x 1/32 s x 20 per
    // second = 10 particles.
    for (int i = 0; i < 16; ++i) ps.Simulate(1.0f / 32.0f); // half a second
    EXPECT_EQ(ps.particleCount(), 10);
    for (int i = 0; i < 64; ++i) ps.Simulate(1.0f / 32.0f);
    EXPECT_EQ(ps.particleCount(), 20) << "steady state: rate times lifetime";
    // Nothing new is emitted from here, and one step longer than the 1 s lifetime must retire even
    // the youngest particle.
    ps.rateOverTimeMultiplier = 0.0f;
    ps.Simulate(1.01f);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopEndsEmissionButLetsParticlesLiveOut) {
    Engine::ParticleSystem& ps = MakeSystem();
    for (int i = 0; i < 10; ++i) ps.Simulate(0.05f);
    const int alive = ps.particleCount();
    ps.Stop();
    // The oldest particles are only about 0.6 s old after this step, so some must still live; the
    // full second that follows outlasts the youngest.
    ps.Simulate(0.1f);
    EXPECT_GT(ps.particleCount(), 0);
    EXPECT_LE(ps.particleCount(), alive);
    ps.Simulate(1.0f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, LineShapeSpawnsAlongItsLengthAndSpeedScalesWithTheMultiplier) {
    Engine::ParticleSystem& ps = MakeSystem();
    ps.shape = Engine::ParticleShape::Line;
    ps.length = 4.0f;
    ps.startSpeed = 2.0f;
    ps.startSpeedMultiplier = 3.0f;
    ps.rateOverTime = 0.0f;
    // A size of zero keeps the particles from widening the bounds, which then measure their
    // centres alone.
    ps.startSize = 0.0f;
    ps.Emit(50);
    ps.Simulate(0.5f);
    Engine::Bounds b;
    ASSERT_FALSE(ps.GetWorldBounds(b)) << "no material: nothing to draw";
    ps.SetSharedMaterial(std::make_shared<Engine::Material>(std::make_shared<Engine::Shader>("p", "")));
    ASSERT_TRUE(ps.GetWorldBounds(b));
    // Spread over x within the length, all moved 0.5 s x 6 units/s along forward (+z).
    EXPECT_LE(b.max.x - b.min.x, 4.0f);
    EXPECT_GT(b.max.x - b.min.x, 3.0f);
    EXPECT_NEAR(b.min.z, 3.0f, 1e-4f);
    EXPECT_NEAR(b.max.z, 3.0f, 1e-4f);
    EXPECT_EQ(ps.particleCount(), 50);
    ps.maxParticles = 50;
    ps.Emit(1);
    EXPECT_EQ(ps.particleCount(), 50) << "capped at maxParticles";
}

TEST_F(ParticleSystemTest, RayShapeSpawnsFromTheObjectAlongItsForwardAndRisesAlongItsUp) {
    Engine::ParticleSystem& ps = MakeSystem();
    ps.shape = Engine::ParticleShape::Ray;
    ps.length = 30.0f;
    ps.startSpeed = 2.0f;
    ps.rateOverTime = 0.0f;
    ps.startSize = 0.0f;
    ps.SetSharedMaterial(std::make_shared<Engine::Material>(std::make_shared<Engine::Shader>("p", "")));
    // Looking along +x: the ray runs from the object to x = 30, the particles rise along +y.
    ps.transform().SetPosition({5, 1, 0});
    // A turn of 90 degrees about +y takes forward from +z to +x. Half a second at speed 2 then
    // lifts the particles by 1, from y = 1 to y = 2.
    ps.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    ps.Emit(200);
    ps.Simulate(0.5f);
    Engine::Bounds b;
    ASSERT_TRUE(ps.GetWorldBounds(b));
    EXPECT_GE(b.min.x, 5.0f - 1e-3f);
    EXPECT_LE(b.max.x, 35.0f + 1e-3f);
    EXPECT_GT(b.max.x - b.min.x, 25.0f) << "spread over the whole ray";
    EXPECT_NEAR(b.min.y, 2.0f, 1e-3f);
    EXPECT_NEAR(b.max.y, 2.0f, 1e-3f);
    EXPECT_NEAR(b.min.z, 0.0f, 1e-3f);
    EXPECT_NEAR(b.max.z, 0.0f, 1e-3f);
}

} // namespace
