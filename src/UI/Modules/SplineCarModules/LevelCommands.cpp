/*
 * Carries out the two ways of leaving a level. The advert is tried first, even without a logic;
 * after that a null logic ends the call, and otherwise unpausing comes before the scene command.
 */
#include "UI/Modules/SplineCarModules/LevelCommands.h"

#include "Logic/MusicalLevelLogic.h"
#include "Managers/AppodealAdManager.h"

namespace Korvane::UI::Modules::SplineCarModules {

void LevelCommands::Restart(Logic::MusicalLevelLogic* logic) {
    Managers::AppodealAdManager::TryShowRewardedVideo(0, false);
    if (!logic) return;
    logic->UnPause();
    logic->Restart();
}

void LevelCommands::GoToMenu(Logic::MusicalLevelLogic* logic) {
    Managers::AppodealAdManager::TryShowRewardedVideo(0, false);
    if (!logic) return;
    logic->UnPause();
    logic->GoToMenu();
}

} // namespace Korvane::UI::Modules::SplineCarModules
