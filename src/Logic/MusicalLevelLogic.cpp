#include "Logic/MusicalLevelLogic.h"

#include "Constants/CommonConstants.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Logic/MusicalLevelState.h"
#include "Managers/MainManager.h"

namespace Korvane::Logic {
using Constants::CommonConstants;
using Managers::MainManager;

MusicalLevelState* MusicalLevelLogic::State() const { return state_.get(); }
void MusicalLevelLogic::SetState(MusicalLevelState* state) { state_ = state; }

void MusicalLevelLogic::Init() {
    if (auto* manager = MainManager::Instance()) manager->StartCoroutine(manager->HideLoadingScreenDelayed());
    gameMode_ = CommonConstants::levelArgs_mode_standard;
    if (auto* state = State())
        if (auto args = state->GetLevelArgs()) {
            auto it = args->find(CommonConstants::levelArgs_mode);
            if (it != args->end()) gameMode_ = std::any_cast<std::string>(it->second);
        }
    Engine::Log::Info("Level set up in mode " + gameMode_);
}

void MusicalLevelLogic::Update() { actionsQueue.UpdateActionQueue(); }

void MusicalLevelLogic::GoToMenu() {
    auto* manager = MainManager::Instance();
    if (manager) manager->ShowLoadingScreen();
    if (auto* state = State()) state->GoToMenu();
    if (manager) manager->StartCoroutine(manager->HideLoadingScreenDelayed());
}

void MusicalLevelLogic::Restart() {
    if (auto* manager = MainManager::Instance()) manager->ShowLoadingScreen();
    if (auto* state = State()) {
        state->SetRestart(true);
        state->UnloadSceneAsync();
    }
}

void MusicalLevelLogic::Pause() { Engine::Time::SetTimeScale(0); }

void MusicalLevelLogic::UnPause() { Engine::Time::SetTimeScale(1); }

} // namespace Korvane::Logic
