/*
 * Checks that loudness and depth reach the wave material, and that a component with no renderer
 * stays at rest. The values are exact for a single frame step, as the heights ease on from where
 * the last frame left them.
 */
#include "Effects/SpectrumRig.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Shader.h"
#include "LevelModules/Waves.h"

#include <gtest/gtest.h>

namespace {

using Korvane::LevelModules::Waves;

class WavesTest : public EffectsTestSupport::SpectrumRig {};

TEST_F(WavesTest, HeightsEaseTowardsTheLoudnessAtTwoSpeedsAndTheWavesScrollWithDepth) {
    auto& go = Engine::GameObject::Create("Waves");
    auto& waves = go.AddComponent<Waves>();
    auto& renderer = go.AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Engine::Material>(Engine::Shader::Find("waves")));
    waves.mr = &renderer;
    waves.coordsGo = &go.AddComponent<CoordinatesAnchor::CoordsTr>();
    waves.SetSpectrumFlowMonoBeh(flow);
    // At 60 frames a second the share covered per frame is the speed divided by 60, so 6 gives
    // 0.1.
    waves.smooth0 = 6.0f;  // 0.1 of the way per frame
    waves.smooth1 = 60.0f; // all the way
    flow->spectrum_sum = 1.5f;
    waves.coordsGo->SetPosInCoords({0, 0, 1500});
    Frames(1);
    EXPECT_NEAR(waves.CurrSum0(), 0.2f, 1e-5) << "0.1 of the way to 1.5 + 0.5";
    EXPECT_NEAR(waves.CurrSum1(), 2.0f, 1e-5);
    const Engine::Material& m = *renderer.sharedMaterial();
    EXPECT_NEAR(m.GetFloat("_HeiMult0"), 0.2f, 1e-5);
    // Ping-pong runs up to 1024 and back down, repeating every 2048: 2048 - 1500 = 548 on the way
    // down, and 2100 - 2048 = 52 on the next way up.
    EXPECT_FLOAT_EQ(m.GetFloat("_ZOffset"), 548.0f) << "1500 ping-ponged over 1024";
    waves.coordsGo->SetPosInCoords({0, 0, 2100});
    Frames(1);
    EXPECT_FLOAT_EQ(m.GetFloat("_ZOffset"), 52.0f);
}

TEST_F(WavesTest, WithoutARendererNothingMoves) {
    auto& waves = Engine::GameObject::Create("Waves").AddComponent<Waves>();
    waves.SetSpectrumFlowMonoBeh(flow);
    flow->spectrum_sum = 1.0f;
    Frames(3);
    EXPECT_EQ(waves.CurrSum0(), 0.0f);
}

} // namespace
