#pragma once

namespace Korvane::Logic {
class MusicalLevelLogic;
}

namespace Korvane::UI::Modules::SplineCarModules {

// The pause menu's and end screen's ways out: a chance for the pre-restart advert, then the level
// resumes (so game time runs in the next scene) and restarts or returns to the menu.
struct LevelCommands {
    static void Restart(Logic::MusicalLevelLogic* logic);
    static void GoToMenu(Logic::MusicalLevelLogic* logic);
};

} // namespace Korvane::UI::Modules::SplineCarModules
