/*
 * Shows its button only if an advertising provider exists at Start; a press asks the ad manager
 * for a rewarded video worth kReward coins.
 */
#include "UI/FreeCoinsUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Services/Advertising.h"
#include "Managers/AppodealAdManager.h"

namespace Korvane::UI {

void FreeCoinsUI::Start() {
    if (Engine::GameObject* go = button.get()) go->SetActive(Engine::Advertising::Provider() != nullptr);
}

void FreeCoinsUI::OnButtonClick() { Managers::AppodealAdManager::TryShowRewardedVideoAlways(kReward); }

} // namespace Korvane::UI
