/*
 * Builds a small level around the real interface so that tests can drive it without the full game.
 * SetUp makes the audio, level logic, state, car, judge, camera and factory; a test then calls
 * Build with a mode, changes the judge or player, and runs frames. Commands from the interface end
 * up in the logic's list of calls, and the numbers it shows come from the judge's fields. Build
 * has to come before anything that uses module.
 */
#pragma once
#include "Characters/CarRig.h"
#include "Characters/SplineCar.h"
#include "Content/Registration.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/MusicalLevelState.h"
#include "PlayerInfo/PlayerStorage.h"
#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/AudioWorld.h"
#include "Support/TempHome.h"
#include "UI/Modules/SplineCarModules/ILevelJudgeView.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"
#include "UI/SoundGroupUIFabric_0.h"

#include <memory>
#include <string>
#include <vector>

namespace LevelInterfaceTestSupport {

// The level logic with its commands recorded; pausing still pauses the audio and game time.
class RecordingLogic : public Korvane::Logic::MusicalLevelLogic {
public:
    // In order of arrival, so a test can check the sequence and not just that a call was made.
    std::vector<std::string> calls;
    void Pause() override {
        calls.push_back("Pause");
        MusicalLevelLogic::Pause();
    }
    void UnPause() override {
        calls.push_back("UnPause");
        MusicalLevelLogic::UnPause();
    }
    // Recorded and not passed on to the real logic, so the level under test stays in place.
    void Restart() override { calls.push_back("Restart"); }
    void GoToMenu() override { calls.push_back("GoToMenu"); }
};

// Stands in for the judge, whose scoring has its own tests: the numbers the interface reads.
class ScoreBoard : public Engine::Component, public Korvane::UI::Modules::SplineCarModules::ILevelJudgeView {
public:
    // With a cost of 2, a maxCrystals of 80 makes 160 the highest score on the end screen.
    int scores = 0, combo = 0, scoreCost = 2, stars = 0, maxCrystals = 0;
    bool outro = false;
    int Scores() const override { return scores; }
    int Combo() const override { return combo; }
    int ScoreCost() const override { return scoreCost; }
    int GetStarsCount() const override { return stars; }
    bool IsOutro() const override { return outro; }
    int MaxCrystalsCount() const override { return maxCrystals; }
};

// A level as the level logic leaves it after spawning the car: a 30 s track on the virtual audio
// clock, the car riding it, the judge, the real camera with its brain, and the interface factory.
class LevelInterfaceRig : public AudioTestSupport::AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        // The temporary home comes before Forget, so that the record is next read from there and
        // not from the user's own files.
        home = std::make_unique<TestSupport::TempHome>();
        Korvane::PlayerInfo::PlayerStorage::Forget();
        Korvane::Content::RegisterLevelInterfaceTemplates();
        player = &Engine::GameObject::Create("AudioPlayer").AddComponent<SoundUtils::AudioPlayer>();
        // Thirty seconds of silence in one channel: 30 * 44100 = 1323000 samples, the same number
        // given as the length and as the size of the buffer.
        player->SetSound(Audio().CreateSound(
            Engine::Audio::DecodedAudio{44100, 1, 30 * 44100, std::vector<std::int16_t>(30 * 44100, 0)}));
        logic = &Engine::GameObject::Create("LevelLogic").AddComponent<RecordingLogic>();
        logic->_audioPlayerObj = player;
        state = &Engine::GameObject::Create("LevelState").AddComponent<Korvane::Logic::MusicalLevelState>();
        // The path, title, artist and length as text; 30000 is the sound's 30 seconds in
        // milliseconds. The end screen shows these as "Kavinsky - Night Drive".
        state->trackInfo = {"/music/night.mp3", "Night Drive", "Kavinsky", "30000"};
        logic->SetState(state);
        car = &CharacterTestSupport::MakeCar(coords);
        car->SetLevelLogic(logic);
        car->Init(logic, track.get(), player);
        // Handed to nobody here: the interface has to find the judge in the world, so it must
        // exist before Build.
        judge = &Engine::GameObject::Create("Judge").AddComponent<ScoreBoard>();
        auto& cameraGo = Engine::GameObject::Create("MainCamera");
        camera = &cameraGo.AddComponent<Engine::Camera>();
        cameraGo.AddComponent<Engine::CameraBrain>();
        fabric = &Engine::GameObject::Create("UIFabric").AddComponent<Korvane::UI::SoundGroupUIFabric_0>();
        // Refers to the template by name, which is why the templates are registered earlier in
        // SetUp.
        fabric->modulePrefab = {Korvane::Content::kLevelInterfaceTemplate};
    }
    void TearDown() override {
        // A test may end with the game paused, and the time scale is static, so it is put back for
        // the next one.
        Engine::Time::SetTimeScale(1);
        AudioWorld::TearDown();
        Korvane::PlayerInfo::PlayerStorage::Forget();
        // Removed last, so that anything written during the teardown still lands in the temporary
        // folder.
        home.reset();
    }

    // Sets the mode before the factory runs, so that the interface is made for it. To build again
    // in one test, destroy the earlier module's object first, as module then points at the new
    // one.
    Korvane::UI::Modules::SplineCarModules::SplineCarUIModule& Build(const std::string& mode) {
        logic->SetGameMode(mode);
        auto* made = fabric->CreateModule(car);
        module = dynamic_cast<Korvane::UI::Modules::SplineCarModules::SplineCarUIModule*>(made);
        return *module;
    }
    // Gives the current phase as a Phase, or null when the module has no phase machine or is in a
    // phase of another type, so a test can use it both as a check and to reach the phase.
    template <class Phase>
    Phase* PhaseIs() const {
        auto* machine = module->PhaseMachine();
        return machine ? dynamic_cast<Phase*>(machine->State().get()) : nullptr;
    }
    static double GameTime() { return Engine::Time::time(); }

    std::unique_ptr<TestSupport::TempHome> home;
    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords =
        std::make_shared<CoordinatesAnchor::CoordsSystem>(2000.0f, true, true, true);
    // The car gets a bare pointer to this track. The fixture owns it, and members outlive
    // TearDown, so it is still there while the world is taken down.
    std::unique_ptr<Korvane::LevelModules::FreeSplineGeometry> track = CharacterTestSupport::MakeTrack();
    // These pointers are borrowed: the objects belong to the world, and SetUp fills in all but
    // module.
    SoundUtils::AudioPlayer* player = nullptr;
    RecordingLogic* logic = nullptr;
    Korvane::Logic::MusicalLevelState* state = nullptr;
    Korvane::Characters::SplineCar* car = nullptr;
    ScoreBoard* judge = nullptr;
    Engine::Camera* camera = nullptr;
    Korvane::UI::SoundGroupUIFabric_0* fabric = nullptr;
    // Null until Build, and not to be used between destroying its object and the next Build.
    Korvane::UI::Modules::SplineCarModules::SplineCarUIModule* module = nullptr;
};

} // namespace LevelInterfaceTestSupport
