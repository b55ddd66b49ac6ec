/*
 * Tests a component that eases a volume towards its target and writes it to an audio player. Each
 * frame covers smoothSpeed times the frame time of the remaining distance, at most the whole of
 * it. A change through SetCurrVolume therefore takes effect at once and is then eased away over
 * the following frames.
 */
#include "Effects/AudioPlayerVolume.h"

#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/AudioWorld.h"

#include <gtest/gtest.h>

using Korvane::Effects::AudioPlayerVolume;
using SoundUtils::AudioPlayer;

namespace {

class AudioPlayerVolumeTest : public AudioTestSupport::AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        auto& go = Engine::GameObject::Create("AudioPlayer");
        player = &go.AddComponent<AudioPlayer>();
        player->SetSound(Audio().CreateSound(Engine::Audio::DecodedAudio{
            48000, 1, 48000 * 5, std::vector<std::int16_t>(48000 * 5, 1000)}));
        volume = &go.AddComponent<AudioPlayerVolume>();
        volume->_audioPlayerMonoBeh = player;
        volume->smoothSpeed = 6; // a tenth of the way per 1/60 s frame
    }
    AudioPlayer* player = nullptr;
    AudioPlayerVolume* volume = nullptr;
};

TEST_F(AudioPlayerVolumeTest, APillarHitSilencesTheMusicWhichClimbsBackAlongTheSmoothing) {
    Frames(1);
    EXPECT_FLOAT_EQ(player->Volume(), 1.0f);

    volume->SetCurrVolume(0); // the judge on a hit
    // Each step adds a tenth of what is left: 0 + 0.1, then 0.1 + 0.09, then 0.19 + 0.081.
    const float climb[] = {0.1f, 0.19f, 0.271f, 0.3439f};
    for (float expected : climb) {
        Frames(1);
        EXPECT_NEAR(volume->CurrVolume(), expected, 1e-6f);
        EXPECT_NEAR(player->Volume(), expected, 1e-6f);
    }

    volume->SetCurrVolume(0); // a second hit during the climb starts it again from silence
    Frames(1);
    EXPECT_NEAR(player->Volume(), 0.1f, 1e-6f);
    Frames(300);
    EXPECT_NEAR(player->Volume(), 1.0f, 1e-6f);
}

TEST_F(AudioPlayerVolumeTest, FollowsAChangedTargetAndSnapsOnALongFrame) {
    volume->SetTargetVolume(0.5f);
    // The factor is 3 here; without a limit of 1 the volume would overshoot to 1 - 0.5 × 3 = -0.5.
    Frames(1, 0.5); // 6 × 0.5 ≥ 1
    EXPECT_FLOAT_EQ(player->Volume(), 0.5f);
}

TEST_F(AudioPlayerVolumeTest, PausedGameTimeHoldsTheVolume) {
    volume->SetCurrVolume(0.2f);
    Engine::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(player->Volume(), 0.2f);
    // The time scale is global, so leaving it at zero would freeze later tests.
    Engine::Time::SetTimeScale(1);
}

TEST_F(AudioPlayerVolumeTest, WithoutAPlayerOnlyItsOwnValueMoves) {
    volume->_audioPlayerMonoBeh = nullptr;
    // A value the component wouldn't produce itself shows whether it still writes to the player.
    player->SetVolume(0.7f);
    volume->SetCurrVolume(0);
    Frames(1);
    EXPECT_NEAR(volume->CurrVolume(), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(player->Volume(), 0.7f);
}

} // namespace
