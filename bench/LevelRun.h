#pragma once
// Driving the game from its main scene into a level, as the race benchmarks do.
#include "Content/Content.h"
#include "Content/Themes.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/World.h"
#include "Logic/LevelChoice.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/StartMenuLogic.h"
#include "Logic/StartMenuState.h"

#include <string>

namespace BenchSupport {

inline constexpr double kFrame = 1.0 / 60.0;

// Fixed frames until `done` holds, ten minutes of them at most.
template <class Done>
void RunFramesUntil(Done done) {
    auto& world = Engine::World::Get();
    for (int i = 0; i < 60 * 600 && !done(); ++i) world.Frame(kFrame);
}

// The main scene up to a connected start menu.
inline void OpenMenu() {
    Engine::SceneManager::LoadScene(Korvane::Content::kMainSceneName);
    RunFramesUntil([] {
        auto* logic = Engine::FindObjectOfType<Korvane::Logic::StartMenuLogic>();
        return logic && logic->state;
    });
}

// Starts `theme` on `track` in Standard mode from the open menu; the level once its car is there,
// else null.
inline Korvane::Logic::MusicalLevelLogic* StartLevel(const std::string& theme, const std::string& track) {
    using namespace Korvane;
    Logic::StartChosenLevel(*Engine::FindObjectOfType<Logic::StartMenuLogic>(),
                            {{Content::kDefaultCarTemplate}, {theme}, Logic::TrackFromFile(track),
                             Content::ModeFromName("Standard").value()});
    Logic::MusicalLevelLogic* level = nullptr;
    RunFramesUntil([&] { return (level = Engine::FindObjectOfType<Logic::MusicalLevelLogic>()) && level->Character(); });
    return level && level->Character() ? level : nullptr;
}

} // namespace BenchSupport
