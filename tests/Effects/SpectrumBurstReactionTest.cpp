#include "Effects/SpectrumBurstReaction.h"

#include "Effects/SpectrumRig.h"
#include "Engine/Render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

using Korvane::Effects::SpectrumBurstReaction;

namespace {

class SpectrumBurstReactionTest : public EffectsTestSupport::SpectrumRig {
protected:
    void SetUp() override {
        SpectrumRig::SetUp();
        auto& go = Engine::GameObject::Create("Firework");
        particles = &go.AddComponent<Engine::ParticleSystem>();
        particles->playOnAwake = false;
        particles->rateOverTime = 0;
        particles->startLifetime = 0.05f; // gone by the next burst, so counts show each burst alone
        burst = &go.AddComponent<SpectrumBurstReaction>();
        burst->threshold = 0.5f;
        burst->rearm = 0.6f; // re-armed below 0.3
        burst->count = 20;
        burst->minInterval = 0.3f;
        burst->speedCoeff = 2.0f;
        burst->SetSpectrumFlowMonoBeh(flow);
    }

    // Plays the loudness one value per frame of 1/10 s; the bursts thrown, frame by frame.
    std::vector<int> Play(std::initializer_list<float> loudness) {
        std::vector<int> bursts;
        for (float l : loudness) {
            flow->spectrum_sum = l;
            const int before = burst->burstCount();
            Frames(1, 0.1);
            bursts.push_back(burst->burstCount() - before);
        }
        return bursts;
    }

    Engine::ParticleSystem* particles = nullptr;
    SpectrumBurstReaction* burst = nullptr;
};

TEST_F(SpectrumBurstReactionTest, BurstsWhenTheLoudnessRisesThroughTheThresholdAndNotAgainUntilItHasFallen) {
    // Up through 0.5, held loud, down to 0.4 (not below the re-arm level), up again, down to 0.2, up.
    EXPECT_EQ(Play({0.1f, 0.6f, 0.9f, 0.8f, 0.4f, 0.7f, 0.2f, 0.7f}), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(SpectrumBurstReactionTest, ABurstThrowsItsCountOfSparksFasterOnLouderBeats) {
    Play({0.1f, 0.6f});
    EXPECT_EQ(particles->particleCount(), 20);
    EXPECT_FLOAT_EQ(particles->startSpeedMultiplier, 1.0f + 0.1f * 2.0f);
    Play({0.1f, 0.1f, 1.5f});
    EXPECT_FLOAT_EQ(particles->startSpeedMultiplier, 1.0f + 1.0f * 2.0f);
}

TEST_F(SpectrumBurstReactionTest, ABeatTooSoonAfterTheLastBurstWaitsForTheInterval) {
    burst->minInterval = 0.25f;
    // Loud, quiet, loud again 0.2 s after the burst: it comes once 0.25 s have passed, and only once.
    EXPECT_EQ(Play({0.8f, 0.1f, 0.8f, 0.8f, 0.8f}), (std::vector<int>{1, 0, 0, 1, 0}));
}

TEST_F(SpectrumBurstReactionTest, WithoutASpectrumNothingBursts) {
    burst->SetSpectrumFlowMonoBeh(nullptr);
    Play({0.1f, 0.9f, 0.1f, 0.9f});
    EXPECT_EQ(burst->burstCount(), 0);
    EXPECT_EQ(particles->particleCount(), 0);
}

} // namespace
