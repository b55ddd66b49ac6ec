/*
 * Starts the game's content and main scene for a test, then drives it from the start menu into a
 * level. SetUp prepares the world, and EnterLevel runs it until the menu is ready, starts the
 * chosen level and runs on until the track has points. Tests get a null pointer when a step does
 * not succeed, so they must check the result before using it.
 */
#pragma once
#include "Content/Content.h"
#include "Content/Themes.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"
#include "Logic/LevelChoice.h"
#include "Logic/StartMenuLogic.h"
#include "Logic/StartMenuState.h"
#include "Logic/ThemedLevelLogic.h"
#include "Support/RunKorvane.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

#include <string>

namespace TestSupport {

// The whole game in-process, entered into one theme's level with a music file: menu, level state,
// level scene and the level logic's set-up.
class LevelFixture : public WorldFixture {
protected:
    // As a member it exists before SetUp runs and until after TearDown, so the game has the
    // temporary home for its whole run.
    TempHome home;

    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Log::SetEcho(false);
        Korvane::Content::RegisterAll();
        Engine::SceneManager::LoadScene(Korvane::Content::kMainSceneName);
    }
    void TearDown() override {
        // The world is torn down while the echo is still off, which keeps its messages out of the
        // test output too.
        WorldFixture::TearDown();
        Engine::Log::SetEcho(true);
    }

    static Korvane::Logic::ThemedLevelLogic* Level() {
        return Engine::FindObjectOfType<Korvane::Logic::ThemedLevelLogic>();
    }

    // Enters the theme's level and returns its logic once the set-up has built the track.
    static Korvane::Logic::ThemedLevelLogic* EnterLevel(const std::string& theme, const std::string& trackFile) {
        // Finding the menu object is not enough: its state must be set as well before a level can
        // be started from it.
        auto menu = [] {
            auto* logic = Engine::FindObjectOfType<Korvane::Logic::StartMenuLogic>();
            return logic && logic->state ? logic : nullptr;
        };
        if (!RunUntil([&] { return menu() != nullptr; })) return nullptr;
        const auto* info = Korvane::Content::FindTheme(theme);
        // An unknown theme, or one without a level state, ends here instead of waiting for a level
        // that cannot come.
        if (!info || info->levelStateTemplate.empty()) return nullptr;
        Korvane::Logic::StartChosenLevel(*menu(), {{Korvane::Content::kDefaultCarTemplate},
                                                   {info->levelStateTemplate},
                                                   Korvane::Logic::TrackFromFile(trackFile),
                                                   "LevelMode_Standard"});
        // Looks the level up afresh on each try, since it does not exist until its scene has
        // loaded, and the spline builder may come later still.
        const bool ready = RunUntil([] {
            auto* level = Level();
            return level && level->SplineBuilder() && !level->SplineBuilder()->Points().empty();
        });
        return ready ? Level() : nullptr;
    }
};

} // namespace TestSupport
