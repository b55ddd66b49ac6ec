/*
 * Tests a set of concentric arcs that follow a camera and carry smoothed spectrum levels to their
 * material. MakeWaveflow assembles the object, and the tests then change the shared flow or the
 * camera, step frames and read back the mesh, levels, material or position. The levels depend on
 * the previous frame, so the number and order of the frame steps are part of each expected value.
 */
#include "Effects/SpectrumRig.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Shader.h"
#include "LevelModules/Waveflow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Korvane::LevelModules::Waveflow;

class WaveflowTest : public EffectsTestSupport::SpectrumRig {
protected:
    // The mesh filter and renderer are added before the Waveflow itself, and the camera is
    // optional so that a test can leave it null.
    Waveflow& MakeWaveflow(bool withCamera) {
        return *Build([&] {
            auto& go = Engine::GameObject::Create("Waveflow");
            go.AddComponent<Engine::MeshFilter>();
            go.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(shared);
            auto& w = go.AddComponent<Waveflow>();
            w.spectrumFlow = flow;
            w.offset = {0, -40, 300};
            if (withCamera) w.cam = &Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>();
            return &w;
        });
    }
    // Initialised when the fixture is constructed, so it is ready before a test body calls
    // MakeWaveflow, and every component made in one test starts from the same material.
    std::shared_ptr<Engine::Material> shared = std::make_shared<Engine::Material>(Engine::Shader::Find("waveflow"));
};

TEST_F(WaveflowTest, TwentyArcsRunFrom240To1009Point5AndCoverTheFillingAngleCentredAhead) {
    Waveflow& w = MakeWaveflow(true);
    Frames(1);
    ASSERT_EQ(w.Radiuses().size(), 20u);
    for (int k = 0; k < 20; ++k) EXPECT_FLOAT_EQ(w.Radiuses()[std::size_t(k)], 240.0f + 40.5f * float(k));
    const Engine::Mesh& mesh = *w.GetComponent<Engine::MeshFilter>()->mesh;
    // Each arc has two rows of 64 vertices, 128 in all, which is why arc k starts at vertex k *
    // 128 and its lower row ends 63 later.
    ASSERT_EQ(mesh.vertices().size(), 20u * 2u * 64u);
    EXPECT_GE(mesh.bounds().extents().x, 1e10f) << "never culled";
    for (int k = 0; k < 2; ++k) {
        // The first and last vertex of the arc's lower row, as angles from +z towards +x.
        const glm::vec3 first = mesh.vertices()[std::size_t(k * 128)], last = mesh.vertices()[std::size_t(k * 128 + 63)];
        const float a0 = glm::degrees(std::atan2(first.x, first.z)), a1 = glm::degrees(std::atan2(last.x, last.z));
        // One angular step is 200 / 64 = 3.125 degrees, and neighbouring arcs are shifted a
        // quarter step in opposite directions. Arc 0 therefore starts at -99.22 degrees and arc 1
        // at -100.78.
        const float stagger = (k == 0 ? 1.0f : -1.0f) * 200.0f / 64.0f * 0.25f;
        EXPECT_NEAR(a0, -100.0f + stagger, 1e-2) << "arc " << k;
        EXPECT_NEAR(a1, -100.0f + 200.0f * 63.0f / 64.0f + stagger, 1e-2) << "arc " << k;
        EXPECT_NEAR(glm::length(glm::vec2(first.x, first.z)), w.Radiuses()[std::size_t(k)], 1e-2);
    }
    EXPECT_TRUE(w.GetComponent<Engine::MeshRenderer>()->hasOwnMaterial()) << "its own material copy";
}

TEST_F(WaveflowTest, BassDampTamesTheLowestBinsMost) {
    EXPECT_NEAR(Waveflow::BassDamp(0.0f), 0.645, 1e-3);
    EXPECT_GT(Waveflow::BassDamp(0.5f), 0.999f);
    EXPECT_LT(Waveflow::BassDamp(0.0f), Waveflow::BassDamp(0.01f));
}

TEST_F(WaveflowTest, LevelsJumpHalfWayToAPeakAndFallAtHalfTheDampSpeed) {
    Waveflow& w = MakeWaveflow(true);
    flow->spectrum_norm.assign(512, 0.0f);
    // Bin 256 of 512 sits at 0.5, where the bass damping is practically 1, so the peak stays close
    // to 4 and the first frame lifts the level from 0 to about 2.
    flow->spectrum_norm[256] = 4.0f;
    Frames(1);
    ASSERT_EQ(w.Spectrum().size(), 512u);
    const float peak = 4.0f * Waveflow::BassDamp(0.5f);
    EXPECT_NEAR(w.Spectrum()[256], peak / 2, 1e-4);
    EXPECT_EQ(w.Spectrum()[100], 0.0f);
    flow->spectrum_norm[256] = 0.0f;
    // Read before the next frame, since the fall is measured from it: from about 2, the decayed
    // value is 1.75 and the average with the old level is 1.875.
    const float before = w.Spectrum()[256];
    Frames(1);
    // max(old − 15 × dt, 0) averaged with old: a fall of 15 / 60 / 2 per frame.
    EXPECT_NEAR(w.Spectrum()[256], before - 15.0f / 60.0f / 2.0f, 1e-4);
    const Engine::Material& m = *w.GetComponent<Engine::MeshRenderer>()->sharedMaterial();
    ASSERT_EQ(m.GetFloatArray("_Spectrum_512").size(), 512u);
    EXPECT_FLOAT_EQ(m.GetFloatArray("_Spectrum_512")[256], w.Spectrum()[256]);
    EXPECT_EQ(m.GetFloat("_Radius_max"), 1400.0f);
}

TEST_F(WaveflowTest, FollowsTheCameraAtItsOwnHeightAndWithoutOneDoesNothing) {
    Waveflow& w = MakeWaveflow(true);
    w.cam->transform().SetPosition({10, 50, 20});
    Frames(1);
    // x and z add the offset to the camera, 10 + 0 and 20 + 300, while y is the offset's -40 alone
    // and ignores the camera's 50.
    EXPECT_EQ(w.transform().position(), glm::vec3(10, -40, 320));

    Waveflow& idle = MakeWaveflow(false);
    idle.transform().SetPosition({1, 2, 3});
    // A full spectrum is supplied so that the empty result can only come from the absent camera,
    // not from silence.
    flow->spectrum_norm.assign(512, 1.0f);
    Frames(2);
    EXPECT_EQ(idle.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(idle.Spectrum().empty());
}

} // namespace
