/*
 * Follows a known tone from the player's channel through an FFT unit into the raw spectrum, the
 * weighted 512-bin spectrum and their scaled sum. The fixture places player and flow on one
 * object, and stepping frames makes the flow read the unit again. Tests then change the volume,
 * resize the unit or release it, to show which arrays are rewritten and which keep old values. The
 * last tests cover copying a channel out of the FFT structure and handing the flow to observers in
 * an object tree.
 */
#include "SoundUtils/SpectrumFlow.h"

#include "SoundUtils/AudioWorld.h"
#include "SoundUtils/ISpectrumObserver.h"

#include <gtest/gtest.h>

#include <cmath>

using SoundUtils::AudioPlayer;
using SoundUtils::SpectrumFlow;

namespace {

// A full-scale sine on bin `bin` of a 1024-point window at the 48 kHz virtual output.
Engine::Audio::DecodedAudio BinSine(int bin, int seconds = 10) {
    const int rate = 48000;
    Engine::Audio::DecodedAudio a{rate, 2, std::uint32_t(rate * seconds), {}};
    a.samples.resize(std::size_t(a.frames) * 2);
    for (std::uint32_t i = 0; i < a.frames; ++i) {
        // A whole number of periods fits into 1024 samples, so even a rectangular window keeps the
        // tone in its bin. Bins are 46.875 Hz apart; bin 300 is 14062.5 Hz.
        auto v = std::int16_t(std::lround(32767 * std::sin(2 * M_PI * bin * double(i) / 1024)));
        a.samples[2 * i] = v;
        a.samples[2 * i + 1] = v;
    }
    return a;
}

// The exponent runs from -4 at bin 0 to 0 at bin 511, so weights rise from about 0.15 to 1. One
// test compares with exact equality, so the order of the float operations matters here.
float Weight(int i) { return std::pow(1.6f, float(i) / 511.0f * 4.0f - 4.0f); }

class SpectrumFlowTest : public AudioTestSupport::AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        auto& level = Engine::GameObject::Create("Level");
        player = &level.AddComponent<AudioPlayer>();
        flow = &level.AddComponent<SpectrumFlow>();
        flow->player = player;
    }
    // The sound must be set before Init, which attaches the unit to the player's channel. Ten
    // frames play about 8000 samples, more than enough to fill the 1024-sample window.
    void Play(int bin) {
        player->SetSound(Audio().CreateSound(BinSine(bin)));
        flow->Init();
        player->UnPause();
        Frames(10);
    }
    Engine::Audio::Dsp Unit() const { return Audio().GetDsp(player->ChannelObj(), 0); }

    AudioPlayer* player = nullptr;
    SpectrumFlow* flow = nullptr;
};

TEST_F(SpectrumFlowTest, BeforeInitTheArraysHoldTheirInitialValues) {
    Frames(3);
    EXPECT_EQ(flow->spectrum_norm.size(), 512u);
    for (float v : flow->spectrum_norm) EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(flow->spectrum_raw.empty());
    EXPECT_EQ(flow->spectrum_sum, 0.0f);
}

TEST_F(SpectrumFlowTest, InitPutsARectangular1024UnitOnThePlayersChannel) {
    player->SetSound(Audio().CreateSound(BinSine(10)));
    flow->Init();
    ASSERT_EQ(Audio().GetNumDsps(player->ChannelObj()), 1);
    EXPECT_EQ(Audio().GetParameterInt(Unit(), Engine::Audio::FftParameter::WindowSize), 1024);
    EXPECT_EQ(Audio().GetParameterInt(Unit(), Engine::Audio::FftParameter::WindowType), 0);
    // Paused before playback: a spectrum of silence.
    Frames(5);
    EXPECT_EQ(flow->spectrum_raw.size(), 1024u);
    EXPECT_EQ(flow->spectrum_norm[10], 0.0f);
}

TEST_F(SpectrumFlowTest, WeightsTheLowerHalfAndSumsItScaledByVolumeAndMultiplier) {
    flow->multiplier = 2;
    Play(300);
    player->SetVolume(0.5f);
    Frames(1);
    ASSERT_EQ(flow->spectrum_raw.size(), 1024u);
    EXPECT_NEAR(flow->spectrum_raw[300], 1.0f, 0.01f);
    // The spectrum of a real signal is mirrored, so bin 724 repeats bin 300; this is why only the
    // lower half is weighted.
    EXPECT_FLOAT_EQ(flow->spectrum_raw[1024 - 300], flow->spectrum_raw[300]);
    float sum = 0;
    for (int i = 0; i < 512; ++i) {
        EXPECT_EQ(flow->spectrum_norm[i], flow->spectrum_raw[i] * Weight(i) * 1.0f);
        sum += flow->spectrum_norm[i];
    }
    EXPECT_NEAR(flow->spectrum_norm[300], Weight(300), 0.01f);
    // Volume and multiplier scale only the sum; the raw peak above stays near 1 although the
    // volume is 0.5.
    EXPECT_FLOAT_EQ(flow->spectrum_sum, sum * (0.5f * 2.0f));
}

TEST_F(SpectrumFlowTest, AtVolumeZeroTheSumIsZeroButTheSpectrumShows) {
    Play(40);
    player->SetVolume(0);
    Frames(1);
    EXPECT_EQ(flow->spectrum_sum, 0.0f);
    EXPECT_NEAR(flow->spectrum_norm[40], Weight(40), 0.01f);
}

TEST_F(SpectrumFlowTest, AnotherUnitLengthResizesTheRawArrayAndKeepsTheRestOfNorm) {
    Play(400);
    const float before = flow->spectrum_norm[400];
    // The weight at bin 400 is about 0.67, so this proves the tone was there before the resize and
    // makes the later comparison meaningful.
    ASSERT_GT(before, 0.5f);
    // At 512 points the same tone falls on bin 200.
    ASSERT_TRUE(Audio().SetParameterInt(Unit(), Engine::Audio::FftParameter::WindowSize, 512));
    Frames(2);
    EXPECT_EQ(flow->spectrum_raw.size(), 512u);
    EXPECT_NEAR(flow->spectrum_norm[200], Weight(200), 0.01f);
    // A 512-point unit fills only the 256 lower bins, so entry 400 keeps its value from the longer
    // window.
    EXPECT_EQ(flow->spectrum_norm[400], before);

    // A longer unit has more bins than the weighted spectrum holds; only 512 reach it.
    ASSERT_TRUE(Audio().SetParameterInt(Unit(), Engine::Audio::FftParameter::WindowSize, 4096));
    // The 4096-sample window needs more than five frames of 800 samples to fill.
    Frames(10);
    EXPECT_EQ(flow->spectrum_raw.size(), 4096u);
    EXPECT_EQ(flow->spectrum_norm.size(), 512u);
}

TEST_F(SpectrumFlowTest, AFailedReadKeepsThePreviousFrame) {
    Play(100);
    auto norm = flow->spectrum_norm;
    auto raw = flow->spectrum_raw;
    float sum = flow->spectrum_sum;
    ASSERT_GT(sum, 0.0f);
    ASSERT_TRUE(Audio().Release(Unit()));
    // The new volume would change the sum if it were recomputed, so an equal sum shows that the
    // whole update was skipped.
    player->SetVolume(0.25f);
    Frames(3);
    EXPECT_EQ(flow->spectrum_norm, norm);
    EXPECT_EQ(flow->spectrum_raw, raw);
    EXPECT_EQ(flow->spectrum_sum, sum);
}

TEST(SpectrumStruct, CopiesOnlyExistingChannelsAndAtMostTheTarget) {
    float left[4] = {1, 2, 3, 4};
    SpectrumFlow::FFT_struct s;
    s.length = 4;
    s.numchannels = 1;
    s.spectrum_internal[0] = left;
    std::vector<float> out(2, -1.0f);
    s.GetSpectrumForChannel(0, out);
    // The target holds two values, so the copy stops there although the channel has four.
    EXPECT_EQ(out, (std::vector<float>{1, 2}));
    std::vector<float> untouched(4, -1.0f);
    // Channel 1 is out of range when numchannels is 1; the -1 markers show that nothing was
    // written.
    s.GetSpectrumForChannel(1, untouched);
    EXPECT_EQ(untouched, std::vector<float>(4, -1.0f));
}

// A minimal observer that just stores the reference it is given, so the test can see whom the
// connection reached.
class Reaction : public Engine::Component, public SoundUtils::ISpectrumObserver {
public:
    Engine::Ref<SpectrumFlow> SpectrumFlowMonoBeh() const override { return _flow; }
    void SetSpectrumFlowMonoBeh(Engine::Ref<SpectrumFlow> flow) override { _flow = flow; }

private:
    Engine::Ref<SpectrumFlow> _flow;
};

TEST_F(SpectrumFlowTest, ConnectAllReachesEveryObserverBelowTheObject) {
    auto& root = Engine::GameObject::Create("Segment");
    auto& own = root.AddComponent<Reaction>();
    auto& child = Engine::GameObject::Create("Crystal");
    child.transform().SetParent(&root.transform());
    auto& nested = child.AddComponent<Reaction>();
    // Deactivating the child before connecting shows that the search also covers inactive objects.
    child.SetActive(false);
    auto& outside = Engine::GameObject::Create("Other").AddComponent<Reaction>();

    SoundUtils::ISpectrumObserver::ConnectAll(root, *flow);
    EXPECT_EQ(own.SpectrumFlowMonoBeh().get(), flow);
    EXPECT_EQ(nested.SpectrumFlowMonoBeh().get(), flow);
    EXPECT_FALSE(outside.SpectrumFlowMonoBeh());
}

} // namespace
