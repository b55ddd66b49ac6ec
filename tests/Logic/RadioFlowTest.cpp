/*
 * Plays a two-track radio through real menu and level scenes, from the first race to the next
 * track or back to the menu. SetUp starts the radio from the menu and waits for a racing car. The
 * tests then wait for two separate things: the worker's preparation of the next track, which takes
 * wall time, and the end screen, which comes as frames pass. Objects that should vanish are held
 * through Engine::Ref, which turns false once its object is destroyed.
 */
#include "Constants/CommonConstants.h"
#include "Content/Content.h"
#include "Content/Themes.h"
#include "Characters/SplineRacer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"
#include "Logic/LevelChoice.h"
#include "Logic/MusicalLevelJudge.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/MusicalLevelState.h"
#include "Logic/Radio.h"
#include "Logic/RadioPlaylist.h"
#include "Logic/StartMenuLogic.h"
#include "Logic/StartMenuState.h"
#include "SoundUtils/TrackPreparation.h"
#include "Support/LevelFixture.h"
#include "Support/LogCapture.h"

#include <chrono>
#include <thread>

using namespace Korvane;
using Constants::CommonConstants;

namespace {

// A radio of two click tracks entered from the menu, in-process.
class RadioFlow : public TestSupport::LevelFixture {
protected:
    std::string first = TestSupport::Fixture("click_44100_stereo.wav"); // the one the radio opens with
    std::string second = TestSupport::Fixture("click_22050_mono.wav");

    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(RunUntil([] { return ConnectedMenu() != nullptr; }));
        // The plan is shared, so the playlist advanced here for the first track is the same one
        // the radio goes on drawing from.
        auto plan = std::make_shared<Logic::RadioPlan>(
            Logic::RadioPlan{Logic::RadioPlaylist({Logic::TrackFromFile(first), Logic::TrackFromFile(second)}, 1), std::nullopt});
        Logic::LevelChoice choice{{Content::kDefaultCarTemplate}, {"LevelState_Vega"}, {}, CommonConstants::levelArgs_mode_standard, plan};
        choice.track = *plan->playlist.Next();
        // The shuffle may open with either file. Swapping the names keeps first as the track that
        // plays now and second as the one to follow.
        if (choice.track.path != first) std::swap(first, second);
        Logic::StartChosenLevel(*ConnectedMenu(), choice);
        ASSERT_TRUE(RunUntil([] { return Racing() != nullptr; }));
    }
    // A preparation the radio dropped still runs on its worker: it must not outlive the test.
    void TearDown() override {
        SoundUtils::TrackPreparation::WaitForAll();
        LevelFixture::TearDown();
    }
    // A menu without its state counts as absent, so callers wait until it can be used.
    static Logic::StartMenuLogic* ConnectedMenu() {
        auto* logic = Engine::FindObjectOfType<Logic::StartMenuLogic>();
        return logic && logic->state ? logic : nullptr;
    }
    // The level once its car races.
    static Logic::MusicalLevelLogic* Racing() {
        auto* logic = Engine::FindObjectOfType<Logic::MusicalLevelLogic>();
        return logic && logic->Character() ? logic : nullptr;
    }
    static Logic::Radio* TheRadio() { return Engine::FindObjectOfType<Logic::Radio>(); }

    // Frames until the worker has prepared the next track (it works in wall time, not in frames).
    static bool UntilNextReady() {
        // Bounded by a steady clock, because a frame limit could run out before the worker is done
        // on a slow machine.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The radio is looked up anew for each check and may be null.
        while (!(TheRadio() && TheRadio()->NextReady()) && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return TheRadio() && TheRadio()->NextReady();
    }
    static bool UntilEndScreen() {
        // The limit is 60 * 20 = 1200, twenty seconds at 60 frames per second.
        return RunUntil([] { return Racing() && Racing()->Judge() && Racing()->Judge()->IsOutro(); }, 60 * 20);
    }
};

TEST_F(RadioFlow, TheNextTrackStartsWhenTheEndScreensCountdownIsOverWithItsAnalysisMadeAhead) {
    // Must be in place before the track changes, since the log lines counted at the end are
    // written during the change.
    TestSupport::LogCapture log;
    Logic::MusicalLevelState* state = Engine::FindObjectOfType<Logic::MusicalLevelState>();
    EXPECT_EQ(state->trackInfo.path, first);
    // Waiting here first makes sure the analysis is finished before the switch, so the new level
    // can use it.
    ASSERT_TRUE(UntilNextReady());
    ASSERT_TRUE(UntilEndScreen());
    Engine::Ref<Logic::MusicalLevelLogic> ended(Racing());
    EXPECT_NE(TheRadio()->EndScreenLine().find("Next: "), std::string::npos) << TheRadio()->EndScreenLine();

    // Stops 20 frames short of the full countdown, where the old level must still be there.
    Frames(static_cast<int>(Logic::Radio::kEndScreenSeconds * 60) - 20);
    EXPECT_EQ(Racing(), ended.get()) << "the end screen stays for its countdown";
    // Racing() can be null between the two levels, so both a car and a different level are
    // required.
    ASSERT_TRUE(RunUntil([&] { return Racing() && Racing() != ended.get(); }, 300));
    EXPECT_FALSE(ended);
    EXPECT_EQ(Engine::FindObjectOfType<Logic::MusicalLevelState>(), state) << "one level state for the whole radio";
    EXPECT_EQ(state->trackInfo.path, second);
    ASSERT_TRUE(state->trackAnalysis);
    // The new level races on the beatmap of the analysis held by the state.
    EXPECT_EQ(Racing()->Beatmap(), state->trackAnalysis->beatmap);
    // Exactly one release shows that the finished track's sound is let go, and not twice.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Released the sound of " + first), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Level analysis made ahead"), 1);
}

TEST_F(RadioFlow, APauseHoldsTheCountdownNextGoesOnAtOnceAndTheMenuStopsTheRadio) {
    ASSERT_TRUE(UntilNextReady());
    ASSERT_TRUE(UntilEndScreen());
    Engine::Ref<Logic::MusicalLevelLogic> ended(Racing());
    ended->Pause();
    // Twice the countdown's length, so a countdown that kept running would have changed the level
    // by now.
    Frames(static_cast<int>(Logic::Radio::kEndScreenSeconds * 60) * 2);
    EXPECT_EQ(Racing(), ended.get()) << "paused, the countdown stands";
    ended->UnPause();
    // Called after the pause is lifted; the next level then has to come within the short limit of
    // 60.
    TheRadio()->GoOn();
    ASSERT_TRUE(RunUntil([&] { return Racing() && Racing() != ended.get(); }, 60));

    // Held by reference so that its destruction can be seen once the menu is back.
    Engine::Ref<Logic::Radio> radio(TheRadio());
    Racing()->GoToMenu();
    ASSERT_TRUE(RunUntil([] { return ConnectedMenu() != nullptr; }));
    EXPECT_FALSE(radio);
    EXPECT_EQ(Engine::FindObjectOfType<Logic::MusicalLevelLogic>(), nullptr);
}

} // namespace
