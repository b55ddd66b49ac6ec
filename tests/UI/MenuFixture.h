#pragma once
#include "Content/Content.h"
#include "Content/Themes.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Input/Input.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/StartMenuLogic.h"
#include "Logic/StartMenuState.h"
#include "PlayerInfo/PlayerStorage.h"
#include "SoundUtils/TrackFinder.h"
#include "Support/RunKorvane.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"
#include "UI/StartMenuUIModule.h"

namespace TestSupport {

// The game from its main scene to a connected start menu whose catalogue holds one short fixture
// track; keys are pressed through the engine's input as a player would.
class MenuFixture : public WorldFixture {
protected:
    TempHome home;

    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Log::SetEcho(false);
        Engine::Input::Reset();
        Korvane::PlayerInfo::PlayerStorage::Forget(); // a new player, read from this test's home
        Korvane::Content::RegisterAll();
        Engine::SceneManager::LoadScene(Korvane::Content::kMainSceneName);
        ASSERT_TRUE(RunUntil([] { return ConnectedMenu() != nullptr && Module() != nullptr; }));
        const std::string track = Fixture("click_44100_stereo.wav");
        SoundUtils::TrackFinder::FindTracks([track] { return std::vector<std::string>{track, "Click", "Fixture", "8000"}; });
        Frames(2);
    }
    void TearDown() override {
        Engine::Input::Reset();
        Korvane::PlayerInfo::PlayerStorage::Forget();
        WorldFixture::TearDown();
        Engine::Log::SetEcho(true);
    }

    static Korvane::Logic::StartMenuLogic* ConnectedMenu() {
        auto* logic = Engine::FindObjectOfType<Korvane::Logic::StartMenuLogic>();
        return logic && logic->state ? logic : nullptr;
    }
    static Korvane::UI::StartMenuUIModule* Module() { return Engine::FindObjectOfType<Korvane::UI::StartMenuUIModule>(); }
    static Korvane::Logic::MusicalLevelLogic* LevelLogic() { return Engine::FindObjectOfType<Korvane::Logic::MusicalLevelLogic>(); }
    static std::string CurrentScreenName() {
        auto* screen = Module() ? Module()->CurrentScreen() : nullptr;
        return screen ? screen->gameObject().name() : "";
    }

    // Down for one frame, then up, then a few frames for the screen to react.
    static void Press(Engine::KeyCode key) {
        Engine::Input::SetKey(key, true);
        Frames(1);
        Engine::Input::SetKey(key, false);
        Frames(3);
    }
};

} // namespace TestSupport
