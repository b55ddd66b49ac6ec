/*
 * Brings the game up and drives it each frame. Awake builds the action queue and the state
 * machine, so their static accessors are usable only from then on. Start shows the loading screen,
 * and InitStateDelayed enters the first state after a short wait. Update advances the track scan,
 * the queue and the state machine, in that order.
 */
#include "Managers/MainManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Managers/DesktopSettings.h"
#include "SoundUtils/TrackFinder.h"
#include "StateMachines/IState.h"

namespace Korvane::Managers {

Engine::Resolution MainManager::Resolution;
float MainManager::ScreenDPI = 0;

void MainManager::Awake() {
    Engine::Time::SetTimeScale(1);
    _mainThreadQueue = std::make_unique<ActionTimelines::ActionQueue>(99999, 99999);
    SoundUtils::TrackFinder::StartFindTracks(); // the menu lists the tracks as the scan finds them
    _mainStateMachine = std::make_unique<StateMachines::StateMachine>();
    ScreenDPI = Engine::Screen::dpi();
    Resolution = Engine::Screen::currentResolution();
    DesktopSettings::ApplyStored();
}

void MainManager::Start() {
    ShowLoadingScreen();
    StartCoroutine(InitStateDelayed());
}

void MainManager::Update() {
    SoundUtils::TrackFinder::Update();
    _mainThreadQueue->UpdateActionQueue();
    _mainStateMachine->UpdateMachine();
}

void MainManager::OnDestroy() { SoundUtils::TrackFinder::StopScanning(); }

void MainManager::ShowLoadingScreen() {
    // This stays in force after the loading screen is hidden: HideLoadingScreenDelayed does not
    // undo it.
    Engine::Screen::SetNeverSleep();
    if (auto* screen = loadingScreen.get()) screen->SetActive(true);
}

void MainManager::HideLoadingScreen() { StartCoroutine(HideLoadingScreenDelayed()); }

Engine::Routine MainManager::HideLoadingScreenDelayed() {
    co_await Engine::WaitForEndOfFrame{};
    if (auto* screen = loadingScreen.get()) screen->SetActive(false);
}

Engine::Routine MainManager::InitStateDelayed() {
    co_await Engine::WaitForSeconds{0.4};
    Engine::GameObject* stateObject = entryState_prefab.Instantiate();
    // A template that gave no object and one without the component both end up as null here.
    auto state = stateObject ? stateObject->GetComponentShared<StateMachines::IState>() : nullptr;
    if (!state) {
        // The start-up stops here: no state is entered and the loading screen stays up.
        Engine::Log::Error("The entry state template '" + entryState_prefab.name + "' does not carry a state");
        co_return;
    }
    _mainStateMachine->SetState(std::move(state));
    // Started only once the state is set, and it waits for the end of the frame, so the screen
    // stays up during the switch.
    StartCoroutine(HideLoadingScreenDelayed());
}

} // namespace Korvane::Managers
