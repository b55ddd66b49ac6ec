/*
 * Builds the visualizer on the SpectrumRig fixture and compares its mesh, point list, heights,
 * line and material data with values worked out in the test itself. Make fills in the component's
 * settings and the objects it refers to; a test then writes to the shared flow, steps one frame
 * and reads the results. The flow has to be filled before that step, because the step is what
 * turns the spectrum into heights.
 */
#include "Effects/SpectrumRig.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Shader.h"
#include "LevelModules/VegaVisualizer.h"
#include "SoundUtils/ArrayUtils.h"
#include "SoundUtils/TrackAnalyzer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using Korvane::LevelModules::VegaVisualizer;

class VegaVisualizerTest : public EffectsTestSupport::SpectrumRig {
protected:
    // The sizes checked by the tests follow from these settings: 34 points 3 units apart put the
    // last one at x = 99, and a change to the count, step, coefficient, scale or offset must be
    // matched in the expected values.
    VegaVisualizer& Make() {
        return *Build([&] {
            auto& go = Engine::GameObject::Create("VegaVisualizer");
            auto& v = go.AddComponent<VegaVisualizer>();
            v.spectrumFlow = flow;
            v.pointsCount = 34;
            v.step = 3.0f;
            v.smooth = 1000.0f; // follows the target within the frame
            v.coeff = 10.0f;
            v.centerScale = {2.0f, 1.0f, 5.0f};
            v.centerMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("spectrum_bars"));
            auto& floor = Engine::GameObject::Create("Floor");
            v.centerMF0 = &floor.AddComponent<Engine::MeshFilter>();
            v.centerMR0 = &floor.AddComponent<Engine::MeshRenderer>();
            v.lineRenderer2 = &Engine::GameObject::Create("Line").AddComponent<Engine::LineRenderer>();
            v.target = &Engine::GameObject::Create("Car").transform();
            v.offset = 120.0f;
            return &v;
        });
    }
};

TEST_F(VegaVisualizerTest, TheFloorIsOneBarPerPointStandingUpWithItsIndexInTheRedChannel) {
    VegaVisualizer& v = Make();
    const Engine::Mesh& mesh = *v.centerMF0->mesh;
    ASSERT_EQ(mesh.vertices().size(), 34u * 4u);
    // Vertices come in runs of four per bar, so vertex 22 is corner 2 of bar 5. That bar is
    // centred on x = 15 and its corners lie at 14 or 16.
    for (std::size_t bar = 0; bar < 34; ++bar)
        for (std::size_t k = 0; k < 4; ++k) {
            const glm::vec3 p = mesh.vertices()[bar * 4 + k];
            EXPECT_EQ(mesh.colors()[bar * 4 + k].r, float(bar));
            EXPECT_NEAR(p.x, 3.0f * float(bar) + (p.x > 3.0f * float(bar) ? 1.0f : -1.0f), 1e-4) << "2 wide, centred";
            EXPECT_NEAR(std::abs(p.y), 2.5f, 1e-4) << "turned upright: z became y";
            EXPECT_NEAR(p.z, 0.0f, 1e-4);
        }
    EXPECT_EQ(v.centerMR0->sharedMaterial(), v.CenterMaterialInstance());
    EXPECT_NE(v.CenterMaterialInstance(), v.centerMaterial) << "a private copy";
    ASSERT_EQ(v.Points().size(), 34u);
    EXPECT_EQ(v.Points()[5], glm::vec3(15, 0, 0));
}

TEST_F(VegaVisualizerTest, TheWindowedSpectrumIsFoldedOntoThePointsAndDoubledForTheFloor) {
    VegaVisualizer& v = Make();
    std::vector<float> spectrum(512);
    // The values repeat every 37 bins, which does not line up with the 16 bins folded onto a
    // point, so neighbouring points expect different heights and a shifted fold shows up.
    for (std::size_t i = 0; i < 512; ++i) spectrum[i] = 0.001f * float(i % 37);
    flow->spectrum_norm = spectrum;
    flow->spectrum_sum = 0.4f;
    v.target->SetPosition({7, 30, 100});
    Frames(1);
    EXPECT_EQ(v.transform().position(), glm::vec3(7, 0, 220)) << "ahead of the target, at height 0";

    // Smoothed in place only after the flow received its own copy, so the component must do the
    // same smoothing itself to match.
    SoundUtils::ArrayUtils::GaussSmooth(spectrum, 5);
    std::vector<float> expected(34, 0.0f);
    for (int i = 0; i < 512; ++i) {
        const float s = spectrum[std::size_t(i)];
        // The windowed bin is averaged with the plain one: a window value of 0.5 would keep 0.75
        // of the bin.
        const float windowed = 10.0f * (s + s * SoundUtils::TrackAnalyzer::GetWindow_Hamming(i, 1.0f / 511.0f)) / 2.0f;
        // Bins 0 to 15 land on point 0, bin 16 on point 1 and bin 511 on point 31, so no bin
        // reaches points 32 and 33. The weight still counts all 34 points.
        expected[std::size_t(float(i) / 512.0f * 32.0f)] += 34.0f / 512.0f * windowed;
    }
    ASSERT_EQ(v.CenterHei().size(), 34u);
    for (std::size_t p = 0; p < 34; ++p) EXPECT_NEAR(v.CenterHei()[p], 2.0f * expected[p], 1e-4) << "point " << p;
    EXPECT_EQ(v.CenterHei()[32], 0.0f) << "the last two points stay flat";
    EXPECT_EQ(v.CenterHei()[33], 0.0f);
    EXPECT_FLOAT_EQ(v.CenterMaterialInstance()->GetFloatArray("_Spectrum_512")[10], v.CenterHei()[10]);
    // The lines got the heights before they were reset for the next frame.
    EXPECT_NEAR(v.lineRenderer2->GetPosition(10).y, expected[10], 1e-4);
    EXPECT_EQ(v.Points()[10].y, 0.0f);
}

} // namespace
