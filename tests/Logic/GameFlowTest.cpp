/*
 * Drives the whole game loop from start-up through the menu into a level and back, stepping frames
 * instead of waiting in real time. Scene changes and track loading take several frames, so the
 * tests poll with RunUntil for a condition and only then look at objects. The menu collects level
 * arguments, the level state receives them and outlives the level scene, and the level logic is
 * replaced on each restart. Pointers found before a transition must therefore be looked up again
 * after it.
 */
#include "Constants/CommonConstants.h"
#include "Content/Content.h"
#include "Content/Themes.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"
#include "Logic/LevelChoice.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/MusicalLevelState.h"
#include "Logic/StartMenuLogic.h"
#include "Logic/StartMenuState.h"
#include "Managers/MainManager.h"
#include "Characters/SplineRacer.h"
#include "LevelModules/LevelContents/Crystal.h"
#include "LevelModules/TrackContentDetector.h"
#include "Logic/MenuNotice.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "SoundUtils/FmodManager.h"
#include "SoundUtils/LevelTrackAnalysis.h"
#include "Support/LogCapture.h"
#include "Support/RunKorvane.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"
#include "Characters/SplineCar.h"
#include "Engine/Render/Camera.h"
#include "UI/Modules/SplineCarModules/Playing.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"

using namespace Korvane;
using Constants::CommonConstants;
using Engine::SceneManager;

namespace {

// Records the scene notifications of a run.
struct SceneLog {
    std::vector<std::string> events;
    // Both handlers capture this, so the object must keep its address while scene events can fire.
    // The fixture holds it through a unique_ptr for that reason and never copies it.
    SceneLog() {
        SceneManager::sceneLoaded().Subscribe([this](Engine::Scene& s, Engine::LoadSceneMode) {
            events.push_back("loaded " + s.name() + " @" + std::to_string(Engine::Time::frameCount()));
        });
        SceneManager::sceneUnloaded().Subscribe([this](Engine::Scene& s) {
            events.push_back("unloaded " + s.name() + " @" + std::to_string(Engine::Time::frameCount()));
        });
    }
    int Count(const std::string& prefix) const {
        // Finding the prefix at position 0 makes this a starts-with test, so "loaded Level_Vega"
        // does not count "unloaded Level_Vega", and the frame number after the @ is ignored.
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](auto& e) { return e.rfind(prefix, 0) == 0; }));
    }
};

class GameFlow : public TestSupport::WorldFixture {
protected:
    TestSupport::TempHome home;
    std::unique_ptr<SceneLog> scenes;

    // The world must exist before anything is registered, and the content must be registered
    // before the main scene that relies on it is loaded. The log echo is turned off here and
    // restored in TearDown, so later tests print normally.
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Log::SetEcho(false);
        Content::RegisterAll();
        SceneManager::LoadScene(Content::kMainSceneName);
        scenes = std::make_unique<SceneLog>();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Engine::Log::SetEcho(true);
    }

    // A menu logic object can exist before its state is attached. Returning null until then lets
    // callers poll this one function and use the result without a further check.
    static Logic::StartMenuLogic* ConnectedMenu() {
        auto* logic = Engine::FindObjectOfType<Logic::StartMenuLogic>();
        return logic && logic->state ? logic : nullptr;
    }
    static Logic::MusicalLevelLogic* LevelLogic() { return Engine::FindObjectOfType<Logic::MusicalLevelLogic>(); }
    static Logic::MusicalLevelState* LevelState() { return Engine::FindObjectOfType<Logic::MusicalLevelState>(); }

    Logic::LevelChoice Choice(std::string mode = CommonConstants::levelArgs_mode_standard) {
        return {{Content::kDefaultCarTemplate}, {"LevelState_Vega"}, Logic::TrackFromFile(TestSupport::Fixture("click_44100_stereo.wav")),
                std::move(mode)};
    }

    // Waits for a non-empty game mode, not just for the level logic to exist, because the mode is
    // filled in later during set-up. A failed ASSERT here leaves only this helper; the calling
    // test carries on.
    void EnterLevel(const std::string& mode = CommonConstants::levelArgs_mode_standard) {
        ASSERT_TRUE(RunUntil([] { return ConnectedMenu() != nullptr; }));
        Logic::StartChosenLevel(*ConnectedMenu(), Choice(mode));
        ASSERT_TRUE(RunUntil([] { return LevelLogic() && !LevelLogic()->GameMode().empty(); }));
    }

    // Needs a living MainManager, so call it only once the main scene is running; the loading
    // screen itself may still be null, which counts as not shown.
    static bool LoadingScreenShown() {
        auto* manager = Managers::MainManager::Instance();
        return manager->loadingScreen && manager->loadingScreen->activeSelf();
    }
};

} // namespace

TEST_F(GameFlow, StartUpShowsTheLoadingScreenThenEntersTheMenuAfterFourTenthsOfASecond) {
    Frames(1);
    EXPECT_TRUE(LoadingScreenShown());
    EXPECT_EQ(Managers::MainManager::MainStateMachine().State(), nullptr);
    // With the frame before, 23 frames have passed, one short of the 24 that make up 0.4 s, so the
    // menu must not have been entered yet.
    Frames(22, 1.0 / 60); // 0.383 s
    EXPECT_EQ(Managers::MainManager::MainStateMachine().State(), nullptr);
    Frames(3); // the wait began on the first frame, so it ends on the 26th or 27th
    auto* menuState = Engine::FindObjectOfType<Logic::StartMenuState>();
    ASSERT_NE(menuState, nullptr);
    // The cast moves the pointer to the IState part of the object, which need not share the
    // address of the whole, so that both sides compare the same thing.
    EXPECT_EQ(Managers::MainManager::MainStateMachine().State().get(), static_cast<StateMachines::IState*>(menuState));
    EXPECT_FALSE(LoadingScreenShown()); // hidden at the end of the frame that entered the menu
    ASSERT_TRUE(RunUntil([] { return ConnectedMenu() != nullptr; }));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), Content::kMenuSceneName);
    EXPECT_NE(menuState->GetSceneEntryPoint(), nullptr);
    EXPECT_EQ(scenes->Count("loaded StartMenu"), 1);
}

TEST_F(GameFlow, ChoosingAgainReplacesTheEarlierChoice) {
    ASSERT_TRUE(RunUntil([] { return ConnectedMenu() != nullptr; }));
    auto& logic = *ConnectedMenu();
    logic.SelectMode(CommonConstants::levelArgs_mode_free);
    logic.SelectMode(CommonConstants::levelArgs_mode_hard);
    logic.SelectTrack(Logic::TrackFromFile("/a.ogg"));
    logic.SelectTrack(Logic::TrackFromFile("/b.ogg"));
    // Four selections leave two entries, one for the mode and one for the track, since a later
    // choice overwrites the entry under the same key.
    EXPECT_EQ(logic.GetLevelArgs().size(), 2u);
    EXPECT_EQ(Logic::LevelArg<std::string>(logic.GetLevelArgs(), CommonConstants::levelArgs_mode), "LevelMode_Hard");
    EXPECT_EQ(Logic::LevelArg<SoundUtils::AudioTrackInfo>(logic.GetLevelArgs(), CommonConstants::levelArgs_audioTrackInfo).path,
              "/b.ogg");
}

TEST_F(GameFlow, SelectingALevelTemplateWithoutALevelStateLogsTheErrorAndStoresItAnyway) {
    ASSERT_TRUE(RunUntil([] { return ConnectedMenu() != nullptr; }));
    std::vector<std::string> errors;
    // The listener writes to the local errors vector by reference, so it has to be removed before
    // this test returns.
    int id = Engine::Log::AddListener([&](Engine::LogLevel l, const std::string& m) {
        if (l == Engine::LogLevel::Error) errors.push_back(m);
    });
    // This template holds a menu state, not a level state, which triggers the error; the count
    // below shows that the argument is stored all the same.
    ConnectedMenu()->SelectLevel({Content::kStartMenuStateTemplate});
    Engine::Log::RemoveListener(id);
    EXPECT_EQ(errors, std::vector<std::string>{"Level State Prefab must implement ILevelState"});
    EXPECT_EQ(ConnectedMenu()->GetLevelArgs().count(CommonConstants::levelArgs_levelPrefab), 1u);
}

TEST_F(GameFlow, TheMenuHandsTheConfigurationToTheLevelState) {
    EnterLevel(CommonConstants::levelArgs_mode_cinematic);
    auto* state = LevelState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(Managers::MainManager::MainStateMachine().State().get(), static_cast<StateMachines::IState*>(state));
    // Living in the main scene is what lets the state survive when the level scene is unloaded for
    // a restart.
    EXPECT_EQ(state->gameObject().scene()->name(), Content::kMainSceneName); // it outlives the level scene
    EXPECT_EQ(state->character_prefab.name, Content::kDefaultCarTemplate);
    EXPECT_EQ(state->trackInfo.path, TestSupport::Fixture("click_44100_stereo.wav"));
    EXPECT_TRUE(state->sound);
    EXPECT_EQ(LevelLogic()->GameMode(), "LevelMode_Cinematic");
    EXPECT_EQ(LevelLogic()->State(), state);
    EXPECT_EQ(SceneManager::GetSceneByName(Content::kMenuSceneName), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<Logic::StartMenuState>(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level_Vega");
}

// Goes through the single Select calls, because StartChosenLevel is given a choice that always
// carries a mode. SelectMode is left out on purpose, and the level has to fall back to standard.
TEST_F(GameFlow, ALevelWithoutAModeEntryPlaysStandard) {
    ASSERT_TRUE(RunUntil([] { return ConnectedMenu() != nullptr; }));
    auto& logic = *ConnectedMenu();
    logic.SelectCharacter({Content::kDefaultCarTemplate});
    logic.SelectLevel({"LevelState_Vega"});
    logic.SelectTrack(Logic::TrackFromFile(TestSupport::Fixture("click_44100_stereo.wav")));
    logic.StartConfiguratedLevel();
    ASSERT_TRUE(RunUntil([] { return LevelLogic() && !LevelLogic()->GameMode().empty(); }));
    EXPECT_EQ(LevelLogic()->GameMode(), "LevelMode_Standard");
}

TEST_F(GameFlow, RestartingTwiceReloadsTheSceneTwiceWithTheSameArguments) {
    EnterLevel(CommonConstants::levelArgs_mode_hard);
    auto* state = LevelState();
    auto args = state->GetLevelArgs();
    // The set-up analysed the track before making its sound, which took its length from that analysis.
    const auto made = Logic::LevelArg<std::shared_ptr<const SoundUtils::LevelTrackAnalysis>>(*args, CommonConstants::levelArgs_trackAnalysis);
    ASSERT_TRUE(made);
    EXPECT_EQ(state->trackAnalysis, made);
    EXPECT_EQ(SoundUtils::FmodManager::fmodSystem->GetLength(state->sound, Engine::Audio::TimeUnit::Pcm), made->decoded.frames);
    // The counter is read after the first set-up has decoded the file, so any increase from here
    // on would come from a restart.
    const std::uint64_t decodes = SoundUtils::LevelTrackAnalysis::FileDecodes();
    // Capturing starts only now, so the two messages expected at the end belong to the two
    // restarts and not to the first entry.
    TestSupport::LogCapture log;
    for (int restart = 1; restart <= 2; ++restart) {
        Engine::Ref<Logic::MusicalLevelLogic> before(LevelLogic());
        before->Restart();
        EXPECT_TRUE(LoadingScreenShown());
        // The old logic must be gone first: until it is destroyed, a lookup could still find it
        // with its mode already set, and the wait would end before the restart had happened.
        ASSERT_TRUE(RunUntil([&] { return !before && LevelLogic() && !LevelLogic()->GameMode().empty(); }));
        EXPECT_EQ(LevelState(), state);
        // Compares the pointers, so the restart must keep the very same argument object and not an
        // equal copy.
        EXPECT_EQ(state->GetLevelArgs(), args);
        EXPECT_EQ(LevelLogic()->GameMode(), "LevelMode_Hard");
        EXPECT_FALSE(state->IsRestart());
        Frames(1);
        EXPECT_FALSE(LoadingScreenShown()); // the fresh level's set-up hid it again
    }
    EXPECT_EQ(scenes->Count("unloaded Level_Vega"), 2);
    // One load for entering the level and one for each of the two restarts, against two unloads
    // because the last level is still open.
    EXPECT_EQ(scenes->Count("loaded Level_Vega"), 3);
    // The restarts use the analysis the level's set-up made instead of decoding the file again.
    EXPECT_EQ(SoundUtils::LevelTrackAnalysis::FileDecodes(), decodes);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Level analysis made ahead"), 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "was read from the cache"), 0);
}

TEST_F(GameFlow, GoingBackToTheMenuUnloadsTheLevelAndEntersAFreshMenu) {
    EnterLevel();
    TestSupport::LogCapture log;
    Engine::Ref<Logic::MusicalLevelState> state(LevelState());
    // The handle is copied out because the state that holds it is destroyed on the way back. A
    // length above 0 now gives the 0 expected after the release its meaning.
    const Engine::Audio::Sound sound = state->sound;
    ASSERT_GT(SoundUtils::FmodManager::fmodSystem->GetLength(sound, Engine::Audio::TimeUnit::Pcm), 0u);
    auto* oldMenuLogic = Engine::FindObjectOfType<Logic::StartMenuLogic>();
    EXPECT_EQ(oldMenuLogic, nullptr);
    LevelLogic()->GoToMenu();
    ASSERT_TRUE(RunUntil([] { return ConnectedMenu() != nullptr; }));
    // The Ref turns false once its object is destroyed, which a raw pointer could not show.
    EXPECT_FALSE(state); // the level state's object is gone
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Released the sound of"), 1);
    EXPECT_EQ(SoundUtils::FmodManager::fmodSystem->GetLength(sound, Engine::Audio::TimeUnit::Pcm), 0u);
    EXPECT_EQ(SceneManager::GetSceneByName("Level_Vega"), nullptr);
    EXPECT_TRUE(ConnectedMenu()->GetLevelArgs().empty()); // a new configuration starts empty
    EXPECT_EQ(scenes->Count("unloaded Level_Vega"), 1);
    EXPECT_FALSE(LoadingScreenShown());
}

TEST_F(GameFlow, ATrackThatCannotBePlayedReturnsToTheMenuWithAMessage) {
    struct Case {
        std::string file, message;
    };
    // All cases run in one session, so each one also proves that the menu left by the previous
    // failure can start a level again.
    for (const Case& c : std::vector<Case>{{"/no/such/track.ogg", "cannot be played: the file does not exist."},
                                           {TestSupport::Fixture(""), "cannot be played: it is a folder, not a file."},
                                           {TestSupport::Fixture("short_44100_mono.wav"), "This track is too short to race: at least 2 seconds are needed"}}) {
        ASSERT_TRUE(RunUntil([] { return ConnectedMenu() != nullptr; }));
        auto choice = Choice();
        choice.track = Logic::TrackFromFile(c.file);
        Logic::StartChosenLevel(*ConnectedMenu(), choice);
        ASSERT_TRUE(RunUntil([] { return Logic::MenuNotice::Peek().has_value(); })) << c.file;
        // Peek above only looks, while Take removes the notice. If it stayed, the next case would
        // stop waiting at once and read the old message.
        const std::string notice = Engine::Localization::Text(*Logic::MenuNotice::Take());
        EXPECT_NE(notice.find(c.message), std::string::npos) << notice;
        // Waits for the loading screen to go as well, so the next case begins from a menu that is
        // fully back.
        ASSERT_TRUE(RunUntil([] { return ConnectedMenu() != nullptr && !LoadingScreenShown(); })) << c.file;
        EXPECT_EQ(LevelState(), nullptr);
    }
}

TEST_F(GameFlow, PauseStopsGameTimeAndTheMusicAndUnPauseResumesBoth) {
    EnterLevel();
    // 150 frames are 2.5 s at 60 frames a second, half a second into the music. Without this the
    // position checks would compare a track that has not started.
    Frames(150); // past the 2 s delay: the music plays
    auto* player = LevelLogic()->AudioPlayerObj();
    ASSERT_FALSE(player->IsPaused());
    LevelLogic()->Pause();
    EXPECT_TRUE(player->IsPaused());
    const auto position = player->Time_pcm();
    double t = Engine::Time::time();
    Frames(10);
    // Exact equality is intended: paused time must not advance at all over the ten frames, and
    // neither may the sample position.
    EXPECT_EQ(Engine::Time::time(), t);
    EXPECT_EQ(player->Time_pcm(), position);
    LevelLogic()->UnPause();
    Frames(10);
    EXPECT_GT(Engine::Time::time(), t);
    EXPECT_GT(player->Time_pcm(), position);
}

TEST_F(GameFlow, TheLevelCreatesItsInterfaceForTheCarAndTheChaseCameraTakesOver) {
    EnterLevel();
    auto* module = Engine::FindObjectOfType<UI::Modules::SplineCarModules::SplineCarUIModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(static_cast<Characters::SplineRacer*>(module->SplineCarObj()), LevelLogic()->Character());
    // The dynamic_cast gives null for any other phase, so this waits until the interface has
    // reached Playing. The machine is checked first because it may not exist yet.
    ASSERT_TRUE(RunUntil([&] { return module->PhaseMachine() && dynamic_cast<UI::Modules::SplineCarModules::Playing*>(
                                                                     module->PhaseMachine()->State().get()); },
                         400));
    Frames(2);
    auto* camera = module->Cam();
    ASSERT_NE(camera, nullptr); // the level's own camera renders the module's
    // Within 20 units of the interface module, which shows that the camera has moved to the module
    // and was not left elsewhere in the level.
    EXPECT_LT(glm::distance(camera->transform().position(), module->transform().position()), 20.0f);
}

// Plays a whole track on autoplay and measures how far the music has run past each crystal's beat
// when the car detects it. A beat at 10.00 s detected at 10.05 s gives a lag of 0.05, and a
// negative lag means the detection came early.
TEST_F(GameFlow, CollectedCrystalsAreDetectedJustAfterTheirBeats) {
    UI::Modules::SplineCarModules::ControlUI::SetAutoplay(true);
    ASSERT_TRUE(RunUntil([] { return ConnectedMenu() != nullptr; }));
    auto choice = Choice();
    choice.track = Logic::TrackFromFile(std::string(KORVANE_BUILD_ASSETS_DIR) + "/music/neon-drift.ogg");
    Logic::StartChosenLevel(*ConnectedMenu(), choice);
    ASSERT_TRUE(RunUntil([] { return LevelLogic() && LevelLogic()->Character(); }));
    auto* logic = LevelLogic();
    auto* detector = logic->Character()->ContentDetector();
    ASSERT_NE(detector, nullptr);
    std::vector<double> lags;
    detector->OnDetectEvent.Subscribe([&](LevelModules::LevelContents::LevelContentObj& obj) {
        // The detector reports other kinds of content too; the cast keeps only crystals.
        if (dynamic_cast<LevelModules::LevelContents::Crystal*>(&obj))
            lags.push_back(logic->AudioPlayerObj()->Time_sec() - obj.beatTime_sec);
    });
    // The result is not asserted, so a run that reaches the limit without an outro is still judged
    // by the crystals collected up to then.
    RunUntil([&] { return logic->Judge()->IsOutro(); }, 60 * 200);
    // Autoplay is a static setting that outlives this test, so it is switched off before the
    // assertions below can end the test early.
    UI::Modules::SplineCarModules::ControlUI::SetAutoplay(false);
    ASSERT_GT(lags.size(), 50u);
    // Sorting puts the extremes at front and back and makes the indices percentiles: of 200 lags,
    // number 100 is the median and number 190 the p95. The count check above also ensures that the
    // vector is not empty here.
    std::sort(lags.begin(), lags.end());
    std::printf("crystal detection after its beat over %zu crystals: min %.3f s, median %.3f s, p95 %.3f s, max %.3f s\n",
                lags.size(), lags.front(), lags[lags.size() / 2], lags[lags.size() * 95 / 100], lags.back());
    // The car touches a crystal's trigger a little before its centre, hence slightly early detections.
    EXPECT_GE(lags.front(), -0.1);
    EXPECT_LE(lags.back(), 0.25);
}
