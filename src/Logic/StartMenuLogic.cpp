/*
 * Collects the player's choices in one shared map, each under its own key, so choosing again
 * replaces the earlier value. StartConfiguratedLevel passes on the shared pointer and not a copy,
 * so what the start-menu state adds later lands in the same map. SelectTrack removes a stored
 * radio, which is why SelectRadio stores the track first and the radio after it.
 */
#include "Logic/StartMenuLogic.h"

#include "Constants/CommonConstants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Logic/ILevelState.h"
#include "Logic/StartMenuState.h"

namespace Korvane::Logic {
using Constants::CommonConstants;

void StartMenuLogic::Start() { Engine::Time::SetTimeScale(1); }

// std::any does not convert: a value has to be read back as the exact type stored here.
void StartMenuLogic::AddOrUpdateLevelArgs(const std::string& key, std::any value) {
    (*levelArgs)[key] = std::move(value);
}

void StartMenuLogic::SelectCharacter(const Engine::TemplateRef& characterPrefab) {
    AddOrUpdateLevelArgs(CommonConstants::levelArgs_characterPrefab, characterPrefab);
}

void StartMenuLogic::SelectLevel(const Engine::TemplateRef& levelStatePrefab) {
    bool isLevelState = Engine::Templates::InspectRoot(levelStatePrefab.name, [](Engine::GameObject& root) {
        return root.GetComponent<ILevelState>() != nullptr;
    });
    // A wrong prefab is logged but still stored; StartMenuState throws later, when it finds no
    // level state on the instance.
    if (!isLevelState) Engine::Log::Error("Level State Prefab must implement ILevelState");
    AddOrUpdateLevelArgs(CommonConstants::levelArgs_levelPrefab, levelStatePrefab);
}

void StartMenuLogic::SelectTrack(const SoundUtils::AudioTrackInfo& trackInfo) {
    levelArgs->erase(CommonConstants::levelArgs_radio);
    AddOrUpdateLevelArgs(CommonConstants::levelArgs_audioTrackInfo, trackInfo);
}

void StartMenuLogic::SelectRadio(std::shared_ptr<RadioPlan> radio, const SoundUtils::AudioTrackInfo& first) {
    SelectTrack(first);
    AddOrUpdateLevelArgs(CommonConstants::levelArgs_radio, std::move(radio));
}

void StartMenuLogic::SelectMode(const std::string& modeName) {
    AddOrUpdateLevelArgs(CommonConstants::levelArgs_mode, modeName);
}

void StartMenuLogic::StartConfiguratedLevel() {
    if (auto* s = state.get()) s->StartConfiguratedLevel(levelArgs);
    else Engine::Log::Error("The menu logic is not connected to a start-menu state");
}

} // namespace Korvane::Logic
