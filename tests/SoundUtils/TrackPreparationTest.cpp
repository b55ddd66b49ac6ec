/*
 * Checks that preparing a track on a worker thread gives either decoded audio with a level
 * analysis, or a failure message and neither of them. The tests write their own audio files, start
 * a TrackPreparation, wait until it is ready and take the result. The successful case is compared
 * with an analysis made directly from the same file. The last test covers WaitForAll, which must
 * also reach preparations whose owner is gone.
 */
#include "SoundUtils/TrackPreparation.h"

#include "Engine/Audio/System.h"
#include "Support/TempHome.h"
#include "Support/WavWriter.h"

#include "Synth/Fixtures.h"
#include "Synth/Pcm.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

namespace {

using SoundUtils::AudioTrackInfo;
using SoundUtils::LevelTrackAnalysis;
using SoundUtils::PreparedTrack;
using SoundUtils::TrackPreparation;

// Polls every 2 ms for up to 30 seconds, so a stuck worker shows up as a failed expectation.
PreparedTrack PrepareInBackground(const AudioTrackInfo& track) {
    TrackPreparation preparation(track);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!preparation.Ready() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // An ASSERT cannot be used here, because it returns without a value and this function has to
    // return a PreparedTrack.
    EXPECT_TRUE(preparation.Ready());
    return preparation.Take();
}

// What the level makes ahead is what it would have made itself from the track's file.
TEST(TrackPreparation, TheAnalysisMadeAheadIsTheOneTheLevelMakesFromItsFile) {
    TestSupport::TempHome home;
    const std::string file = (home.path() / "clicks.wav").string();
    ASSERT_TRUE(Synth::WriteWav(Synth::Fixtures::ClickTrack(44100, 2, 6.0, Synth::Fixtures::ClickTimes(), {}), file));

    // The last field is the length in milliseconds as text, 6000 for the 6.0 seconds of clicks.
    const PreparedTrack prepared = PrepareInBackground({file, "clicks", "", "6000"});
    ASSERT_TRUE(prepared.Playable()) << prepared.failure;
    ASSERT_TRUE(prepared.analysis);

    Engine::Audio::System system(8, Engine::Audio::Output::Virtual);
    const Engine::Audio::Sound sound = system.CreateSound(file);
    const LevelTrackAnalysis expected = *LevelTrackAnalysis::AnalyzeFile(file);
    // The values are compared exactly, with no tolerance: both routes must do the same arithmetic
    // on the same samples.
    EXPECT_EQ(prepared.analysis->rows, expected.rows);
    EXPECT_EQ(prepared.analysis->amplitudes, expected.amplitudes);
    EXPECT_EQ(prepared.analysis->beatmap, expected.beatmap);
    // Guards against two empty results passing as equal: at least five entries of the beatmap must
    // be above zero.
    EXPECT_GT(std::count_if(expected.beatmap.begin(), expected.beatmap.end(), [](float b) { return b > 0; }), 4);

    // The decoded audio becomes a sound of the same length as one made from the file.
    const Engine::Audio::Sound made = system.CreateSound(prepared.audio);
    EXPECT_EQ(system.GetLength(made, Engine::Audio::TimeUnit::Pcm), system.GetLength(sound, Engine::Audio::TimeUnit::Pcm));
}

struct UnplayableCase {
    const char* name;
    const char* file;
    const char* reason; // part of the player's message
};

class UnplayableTrack : public ::testing::TestWithParam<UnplayableCase> {};

TEST_P(UnplayableTrack, GivesNoAudioAndSaysWhy) {
    TestSupport::TempHome home;
    const auto dir = home.path();
    TestSupport::WriteWav(dir / "empty.wav", 22050, 0);
    TestSupport::WriteWav(dir / "blip.wav", 22050, 1000); // shorter than one analysis window
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the preparation opens it.
    std::ofstream(dir / "text.mp3") << "not a song";
    const PreparedTrack prepared = PrepareInBackground({(dir / GetParam().file).string(), GetParam().file, "", "0"});
    EXPECT_FALSE(prepared.Playable());
    EXPECT_FALSE(prepared.analysis);
    EXPECT_FALSE(prepared.failure.empty());
    // An empty reason is found at position 0 of any string, so for the NotAudio case only the
    // check above, that there is some message, has effect.
    EXPECT_NE(prepared.failure.find(GetParam().reason), std::string::npos) << prepared.failure;
}

// The generator turns the name field into the last part of the test's name, so names must be
// unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, UnplayableTrack,
                         ::testing::Values(UnplayableCase{"Missing", "gone.ogg", "does not exist"},
                                           UnplayableCase{"NoSamples", "empty.wav", "no audio"},
                                           UnplayableCase{"ShorterThanAWindow", "blip.wav", "too short"},
                                           UnplayableCase{"NotAudio", "text.mp3", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A preparation dropped half-way (the player left the radio) finishes on its worker without its
// owner, and the end of a run waits for every one still running.
TEST(TrackPreparation, WaitForAllWaitsForKeptAndDroppedOnes) {
    TestSupport::TempHome home;
    const std::string file = (home.path() / "clicks.wav").string();
    ASSERT_TRUE(Synth::WriteWav(Synth::Fixtures::ClickTrack(22050, 1, 20.0, Synth::Fixtures::ClickTimes(), {}), file));
    TrackPreparation kept({file, "clicks", "", "20000"});
    { TrackPreparation dropped({file, "clicks", "", "20000"}); }
    // Blocks until both workers are done, so kept is ready below without polling. It also means no
    // worker still reads the file when home is destroyed.
    TrackPreparation::WaitForAll();
    EXPECT_TRUE(kept.Ready());
    EXPECT_TRUE(kept.Take().Playable());
}

} // namespace
