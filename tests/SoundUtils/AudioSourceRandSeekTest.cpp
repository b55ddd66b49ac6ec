/*
 * Checks how a random start position and a volume fade act on an engine audio source, and how that
 * source behaves when driven directly. The fixture puts both components on one object under a
 * virtual output, so playback time follows the stepped frames. The tests set clip and fields
 * before stepping, because the first frame already applies them.
 */
#include "SoundUtils/AudioSourceRandSeek.h"

#include "Engine/Audio/System.h"
#include "Engine/Core/GameObject.h"
#include "Support/WorldFixture.h"

#include <gtest/gtest.h>

using Engine::Audio::AudioSource;
using SoundUtils::AudioSourceRandSeek;

namespace {

class AudioSourceRandSeekTest : public TestSupport::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Audio::System::SetDefaultOutput(Engine::Audio::Output::Virtual);
        auto& go = Engine::GameObject::Create("Ambience");
        source = &go.AddComponent<AudioSource>();
        seek = &go.AddComponent<AudioSourceRandSeek>();
        seek->source = source;
    }
    static std::shared_ptr<Engine::Audio::AudioClip> Clip(int seconds) {
        return std::make_shared<Engine::Audio::AudioClip>(Engine::Audio::DecodedAudio{
            22050, 1, std::uint32_t(22050 * seconds), std::vector<std::int16_t>(std::size_t(22050) * seconds, 0)});
    }
    AudioSource* source = nullptr;
    AudioSourceRandSeek* seek = nullptr;
};

TEST_F(AudioSourceRandSeekTest, StartsFromARandomPointInTheFirst94Percent) {
    source->clip = Clip(100);
    seek->randSeekOnStart = true;
    seek->startVolume = 0.7f;
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GE(source->time(), 0.0f);
    // 94% of the 100 s clip is 94 s; the extra 1/60 s allows for playback during the frame just
    // stepped.
    EXPECT_LE(source->time(), 94.0f + 1.0f / 60.0f);
}

TEST_F(AudioSourceRandSeekTest, FadesFromZeroTowardsTheTarget) {
    source->clip = Clip(10);
    seek->randSeekOnStart = true;
    seek->startVolume = 0.9f;
    seek->targVolume = 0.6f;
    seek->smoothVolume = 3;
    Frames(1);
    // The first frame already overrides the start volume: 0 + 0.6 × (3 / 60).
    EXPECT_FLOAT_EQ(source->volume(), 0.6f * (3.0f / 60.0f));
    Frames(600);
    EXPECT_NEAR(source->volume(), 0.6f, 1e-4f);
}

TEST_F(AudioSourceRandSeekTest, WithoutSeekingOrClipItLeavesTheSourceAlone) {
    seek->targVolume = 1;
    Frames(5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->volume(), 1.0f);

    source->clip = Clip(10);
    Frames(1);
    EXPECT_FALSE(source->isPlaying()); // randSeekOnStart is off
    // The fade starts from 0, not from the source's volume of 1, and the five frames without a
    // clip did not advance it: one frame towards 1 gives 1/60.
    EXPECT_FLOAT_EQ(source->volume(), 1.0f / 60.0f);
}

TEST_F(AudioSourceRandSeekTest, TheEngineSourcePlaysSeeksLoopsAndStopsWhenDisabled) {
    source->clip = Clip(2);
    source->loop = true;
    source->SetTime(1.5f);
    source->Play();
    // Sixty frames are one second: 1.5 s + 1 s = 2.5 s, which is 0.5 s into the next pass of the 2
    // s clip.
    Frames(60);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.01f); // wrapped past the end
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

} // namespace
