/*
 * Builds a real camera with a CameraBrain beside virtual cameras, steps the world with Frames and
 * checks what reaches the real one. The virtual cameras are sources of position, rotation and
 * field of view; the brain is expected to copy the enabled one of highest priority, together with
 * its shake. The real camera follows only when a frame runs, so changes are checked after a call
 * of Frames.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Render/CameraNoise.h"
#include "Engine/Render/VirtualCamera.h"
#include "Support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

class VirtualCameras : public TestSupport::WorldFixture {
protected:
    VirtualCamera& Vcam(const char* name, glm::vec3 at, int priority) {
        auto& go = World::Get().CreateObject(name);
        go.transform().SetPosition(at);
        auto& v = go.AddComponent<VirtualCamera>();
        v.priority = priority;
        return v;
    }
    Camera& RealCamera() {
        auto& go = World::Get().CreateObject("camera");
        auto& cam = go.AddComponent<Camera>();
        go.AddComponent<CameraBrain>();
        return cam;
    }
};

TEST_F(VirtualCameras, TheBrainCopiesTheLiveCameraOfHighestPriority) {
    Camera& cam = RealCamera();
    auto& low = Vcam("low", {1, 2, 3}, 5);
    auto& high = Vcam("high", {4, 5, 6}, 10);
    high.fieldOfView = 40;
    high.transform().SetRotation(Rotation::Euler({10, 20, 0}));
    Frames(1);
    EXPECT_EQ(cam.transform().position(), glm::vec3(4, 5, 6));
    // A quaternion and its negative are the same rotation, so the dot product is compared by its
    // absolute value.
    EXPECT_NEAR(std::fabs(glm::dot(cam.transform().rotation(), Rotation::Euler({10, 20, 0}))), 1.0f, 1e-6f);
    EXPECT_EQ(cam.fieldOfView, 40);
    high.SetEnabled(false);
    Frames(1);
    // Exact after a single frame: the switch is a cut, not a blend.
    EXPECT_EQ(cam.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(CameraBrain::For(low)->OutputCamera(), &cam);
}

TEST_F(VirtualCameras, ShakeStaysWithinItsAmplitudeScalesWithTheGainAndHoldsWhenPaused) {
    Camera& cam = RealCamera();
    auto& v = Vcam("v", {0, 0, 0}, 10);
    auto& noise = v.gameObject().AddComponent<CameraNoise>();
    noise.amplitudeGain = 0;
    Frames(10);
    EXPECT_EQ(cam.transform().position(), glm::vec3(0)); // no gain, no shake

    noise.amplitudeGain = 2;
    float largest = 0;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        const glm::vec3 p = cam.transform().position();
        largest = std::max(largest, glm::length(p));
        // The virtual camera stays at the origin, so the real camera's position is the shake
        // offset itself, limited to gain x amplitude.
        EXPECT_LE(std::fabs(p.x), 2 * noise.positionAmplitude.x + 1e-6f);
        EXPECT_LE(std::fabs(p.y), 2 * noise.positionAmplitude.y + 1e-6f);
    }
    EXPECT_GT(largest, 0.5f * noise.positionAmplitude.x); // it does move

    const float phase = noise.phase();
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(noise.phase(), phase);
    Time::SetTimeScale(1);
    noise.frequencyGain = 3;
    Frames(1);
    // The phase was read before the pause, which must not have moved it, so the difference is the
    // advance of one 1/60 s frame at a gain of 3.
    EXPECT_NEAR(noise.phase() - phase, 3 * noise.frequency / 60.0f, 1e-4f);
}

TEST(CameraNoiseShape, IsSmoothAndBounded) {
    // The samples lie 0.005 apart over nearly 10 units, so a jump in the noise would show between
    // two neighbours.
    float previous = CameraNoise::Noise(0, 7, 0);
    for (int i = 1; i < 2000; ++i) {
        const float n = CameraNoise::Noise(static_cast<float>(i) * 0.005f, 7, 0);
        EXPECT_LE(std::fabs(n), 1.0f);
        EXPECT_LT(std::fabs(n - previous), 0.2f); // no jumps between close times
        previous = n;
    }
    EXPECT_NE(CameraNoise::Noise(0.3f, 7, 0), CameraNoise::Noise(0.3f, 7, 1)); // channels differ
}

} // namespace
