/*
 * Checks a music player's clock, both the raw channel position and a smoothed one, along with its
 * pausing, delayed start and seeking. The smoothing arithmetic is first tested as a pure function
 * on hand-computed cases. The later tests run a real player on silent sounds and step the world
 * frame by frame, 60 frames to a second, so positions can be predicted. The last ones cover failed
 * loading, teardown and the static clock offset.
 */
#include "SoundUtils/AudioPlayer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "SoundUtils/AudioWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using SoundUtils::AudioPlayer;
using SoundUtils::FmodManager;

namespace {

// One step of the smoothing: smooth is the value before it, position the channel's actual place,
// and expectedPcm the value after it.
struct SmoothCase {
    const char* name;
    std::int32_t smooth;
    double dt;
    float frequency;
    std::uint32_t position;
    std::int32_t expectedPcm;
    double expectedSec; // for a 60 s sound at 48 kHz
};

// Hand-computed: advance a = trunc(trunc(f) / 3 × dt × 2); pull q = trunc(s + (p − s) × clamp(3 dt, 0, 1)).
const SmoothCase kSmoothCases[] = {
    // f 48000, dt 1/8: a = 4000; pull 0.375 of 8000 = 3000.
    {"PullAndAdvance", 0, 0.125, 48000.0f, 8000, 7000, 7000.0 / 48000.0},
    // dt 1/2: 3 dt = 1.5 clamps to 1, so the true position is taken whole before a = 16000.
    {"LongFramePullsFully", 1000, 0.5, 48000.0f, 50000, 66000, 66000.0 / 48000.0},
    // dt 1/3: factor exactly 1; a = trunc(10666.67).
    {"ThirdOfASecondPullsFully", 0, 1.0 / 3.0, 48000.0f, 30000, 40666, 40666.0 / 48000.0},
    // Paused channel behind the smoothed value: 10001 − 3750.375 truncates to 6250, plus 4000.
    {"TruncatesThePull", 10001, 0.125, 48000.0f, 0, 10250, 10250.0 / 48000.0},
    // The rate is truncated first: 44100.7 → 44100, a = 3675.
    {"TruncatesTheRate", 0, 0.125, 44100.7f, 0, 3675, 3675.0 / 48000.0},
    // Stopped game time: nothing moves.
    {"ZeroFrameTime", 12345, 0.0, 48000.0f, 50000, 12345, 12345.0 / 48000.0},
};

class Smoothing : public ::testing::TestWithParam<SmoothCase> {};

TEST_P(Smoothing, FollowsTheArithmetic) {
    const SmoothCase& c = GetParam();
    // All cases share a sound of 2,880,000 samples and 60,000 ms, so expectedSec is simply
    // expectedPcm / 48000.
    auto out = AudioPlayer::Smooth(c.smooth, c.dt, c.frequency, c.position, 48000 * 60, 60000);
    EXPECT_EQ(out.pcm, c.expectedPcm);
    EXPECT_NEAR(out.sec, c.expectedSec, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, Smoothing, ::testing::ValuesIn(kSmoothCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Smoothing, WithoutASoundEverythingStaysZero) {
    auto out = AudioPlayer::Smooth(0, 1.0 / 60.0, 0.0f, 0, 0, 0);
    EXPECT_EQ(out.pcm, 0);
    EXPECT_EQ(out.sec, 0.0); // not 0/0
}

TEST(Smoothing, SecondsUseTheMillisecondLengthInSinglePrecision) {
    // 1 ms length of 44 samples: 22 / 44 × float(1 / 1000).
    auto out = AudioPlayer::Smooth(22, 0.0, 44100.0f, 22, 44, 1);
    // 1/1000 is rounded to float before it is widened, so the result differs slightly from 0.0005,
    // and exact equality tells the two apart.
    EXPECT_EQ(out.sec, 0.5 * double(1.0f / 1000.0f));
}

class AudioPlayerTest : public AudioTestSupport::AudioWorld {
protected:
    // Builds silent stereo with two samples per frame: 20 s at 44.1 kHz are 882,000 frames and
    // 1,764,000 samples. The player is left paused, so tests that need movement unpause it.
    AudioPlayer& MakePlayer(std::uint32_t seconds = 20, int rate = 44100) {
        auto& player = Engine::GameObject::Create("Player").AddComponent<AudioPlayer>();
        sound = Audio().CreateSound(Engine::Audio::DecodedAudio{
            rate, 2, seconds * rate, std::vector<std::int16_t>(std::size_t(seconds) * rate * 2, 0)});
        player.SetSound(sound);
        return player;
    }
    // Held by the fixture, so a test can still ask about the sound after its player is gone.
    Engine::Audio::Sound sound;
};

TEST_F(AudioPlayerTest, SetSoundLoadsItPausedAndReportsTheSound) {
    AudioPlayer& player = MakePlayer(20);
    EXPECT_TRUE(player.IsPaused());
    EXPECT_EQ(player.SoundObj(), sound);
    // A paused channel still counts as playing.
    EXPECT_TRUE(Audio().IsPlaying(player.ChannelObj()));
    EXPECT_EQ(player.Channels(), 2);
    EXPECT_EQ(player.Frequency(), 44100);
    EXPECT_EQ(player.Length_pcm(), 44100u * 20);
    EXPECT_EQ(player.Length_sec(), 20.0f);
    EXPECT_EQ(player.Volume(), 1.0f);
    // Half a second passes without moving the paused channel.
    Frames(30);
    EXPECT_EQ(player.Time_pcm(), 0u);
}

TEST_F(AudioPlayerTest, SecondsReadWholeMillisecondsAndSeekTruncated) {
    AudioPlayer& player = MakePlayer();
    player.SetTime_sec(1.2345f);
    // 1.2345 s is 1234.5 ms; the half is cut off, not rounded, and reading back gives 1.234.
    EXPECT_EQ(Audio().GetPosition(player.ChannelObj(), Engine::Audio::TimeUnit::Ms), 1234u);
    EXPECT_EQ(player.Time_sec(), 1.234f);
    player.SetTime_pcm(0);
    EXPECT_EQ(player.Time_pcm(), 0u);
}

TEST_F(AudioPlayerTest, PlayDelayedUnpausesAfterTheDelayEvenIfPausedMeanwhile) {
    AudioPlayer& player = MakePlayer();
    player.PlayDelayed(2);
    Frames(60); // 1 s
    EXPECT_TRUE(player.IsPaused());
    // Pausing a player that is already paused does not cancel the pending start.
    player.Pause();
    // 119 frames have passed, one short of 2 s; the two that follow go past it.
    Frames(59);
    EXPECT_TRUE(player.IsPaused());
    Frames(2);
    EXPECT_FALSE(player.IsPaused());
    // Once the delayed start has happened, pausing works as usual and nothing starts the player
    // again.
    player.Pause();
    EXPECT_TRUE(player.IsPaused());
    player.UnPause();
    EXPECT_FALSE(player.IsPaused());
}

TEST_F(AudioPlayerTest, SmoothedPositionTrailsANinthOfASecondWhilePlaying) {
    AudioPlayer& player = MakePlayer();
    player.UnPause();
    Frames(60 * 5);
    // The virtual clock follows the frames exactly: 5 s.
    EXPECT_EQ(player.Time_pcm(), 44100u * 5);
    // The pull sees this frame's position, which is one frame further on: f / 9 − f × dt behind.
    double lag = double(player.Time_pcm()) - player.Time_pcm_smooth();
    // 4900 − 735 = 4165 samples, with a tolerance of about 88. After 300 frames the lag no longer
    // depends on where the smoothing began, because each frame removes a twentieth of the
    // remaining distance.
    EXPECT_NEAR(lag, 44100.0 / 9 - 44100.0 / 60, 44100 * 0.002);
    EXPECT_NEAR(player.Time_sec_smooth(), player.Time_pcm_smooth() / 44100.0, 1e-6);
}

TEST_F(AudioPlayerTest, SmoothedPositionCreepsAheadWhilePausedAndHoldsWithoutGameTime) {
    AudioPlayer& player = MakePlayer();
    Frames(60 * 5);
    EXPECT_EQ(player.Time_pcm(), 0u);
    // At rest the pull back equals the advance: 3 × s × dt = 2/3 × f × dt, so s = 2f / 9 = 9800
    // samples. The tolerance of about 220 leaves room for the truncation in each frame.
    EXPECT_NEAR(player.Time_pcm_smooth(), 2 * 44100.0 / 9, 44100 * 0.005);
    std::int32_t held = player.Time_pcm_smooth();
    // A time scale of 0 makes the frame time 0, so both the advance and the pull vanish. The scale
    // is global and has to be set back afterwards.
    Engine::Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(player.Time_pcm_smooth(), held);
    Engine::Time::SetTimeScale(1);
}

TEST_F(AudioPlayerTest, BeforeASoundEverythingReadsZero) {
    auto& player = Engine::GameObject::Create("Player").AddComponent<AudioPlayer>();
    Frames(10);
    EXPECT_EQ(player.Time_pcm_smooth(), 0);
    EXPECT_EQ(player.Time_sec_smooth(), 0.0);
    EXPECT_EQ(player.Length_pcm(), 0u);
    EXPECT_EQ(player.Frequency(), 0);
    // Without a channel the player reports that it is not paused, unlike one with a freshly set
    // sound.
    EXPECT_FALSE(player.IsPaused());
}

TEST_F(AudioPlayerTest, AnUnreadableTrackGivesAPlayerOfZeros) {
    // The failed load is expected, so its message is kept out of the output; the echo is restored
    // at once.
    Engine::Log::SetEcho(false);
    Engine::Audio::Sound bad = FmodManager::CreateSound("/nonexistent/track.mp3");
    Engine::Log::SetEcho(true);
    EXPECT_FALSE(bad);
    auto& player = Engine::GameObject::Create("Player").AddComponent<AudioPlayer>();
    player.SetSound(bad);
    // The delay runs out within these 30 frames, so the start also happens with no channel to
    // unpause.
    player.PlayDelayed(0.1f);
    Frames(30);
    EXPECT_FALSE(player.ChannelObj());
    EXPECT_EQ(player.Time_sec(), 0.0f);
    EXPECT_EQ(player.Length_sec(), 0.0f);
    EXPECT_EQ(player.Time_pcm_smooth(), 0);
}

TEST_F(AudioPlayerTest, DestroyingThePlayerStopsItsChannel) {
    AudioPlayer& player = MakePlayer();
    // The handle is copied first because the player will be gone. The check waits one frame for
    // the destruction to take effect.
    Engine::Audio::Channel channel = player.ChannelObj();
    Engine::Destroy(player.gameObject());
    Frames(1);
    EXPECT_FALSE(Audio().IsPlaying(channel));
    EXPECT_TRUE(Audio().GetLength(sound, Engine::Audio::TimeUnit::Pcm) > 0); // the sound is the level state's
}

TEST_F(AudioPlayerTest, TheManagerOwnsTheSystemForItsLifetime) {
    EXPECT_NE(FmodManager::fmodSystem, nullptr);
    EXPECT_EQ(FmodManager::fmodSystem->maxChannels(), 128);
    // Resetting the world clears the static system pointer, and CreateSound must then return an
    // empty sound instead of using it.
    Engine::World::Get().Reset();
    EXPECT_EQ(FmodManager::fmodSystem, nullptr);
    Engine::Log::SetEcho(false);
    EXPECT_FALSE(FmodManager::CreateSound("/any/file.mp3"));
    Engine::Log::SetEcho(true);
}

} // namespace

// The audio-visual offset moves the game's clock behind the audio's, never before the start.
TEST_F(AudioPlayerTest, TheClockOffsetShiftsTheGamesClockAgainstTheAudio) {
    AudioPlayer& player = MakePlayer();
    player.SetTime_sec(2.0f);
    // The offset is static and taken from the position when it is read: 0.120 × 44100 = 5292
    // samples. The player stays paused, so the channel itself remains at 2 s.
    AudioPlayer::SetClockOffset(0.120);
    EXPECT_NEAR(player.Time_sec(), 1.88f, 1e-4);
    EXPECT_EQ(player.Time_pcm(), 2u * 44100 - 5292);
    // A negative offset puts the game's clock ahead: 0.050 × 44100 = 2205 samples.
    AudioPlayer::SetClockOffset(-0.050);
    EXPECT_EQ(player.Time_pcm(), 2u * 44100 + 2205);
    // 3 s exceeds the 2 s played. The result stops at 0, where an unsigned subtraction would wrap
    // to a huge position.
    AudioPlayer::SetClockOffset(3.0);
    EXPECT_EQ(player.Time_pcm(), 0u);
    EXPECT_EQ(player.Time_sec(), 0.0f);
    // Set back for the tests that follow. The old position returns exactly, so the offsets did not
    // add up or move the channel.
    AudioPlayer::SetClockOffset(0);
    EXPECT_EQ(player.Time_pcm(), 2u * 44100);
}
