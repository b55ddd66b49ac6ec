#pragma once
#include "ActionTimelines/ActionQueue.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Templates.h"
#include "Engine/Platform/Screen.h"
#include "Managers/SingletonMonoBeh.h"
#include "StateMachines/StateMachine.h"

#include <memory>

namespace Korvane::Managers {

// Lives in the main scene for the whole run: owns the main state machine, the main-thread action
// queue and the loading screen, and enters the first state shortly after start-up.
class MainManager : public SingletonMonoBeh<MainManager> {
public:
    static Engine::Resolution Resolution;
    static float ScreenDPI;
    static ActionTimelines::ActionQueue& MainThreadQueue() { return *_mainThreadQueue; }
    static StateMachines::StateMachine& MainStateMachine() { return *_mainStateMachine; }
    static void SetMainStateMachine(std::unique_ptr<StateMachines::StateMachine> machine) {
        _mainStateMachine = std::move(machine);
    }

    // Set by the template or scene that builds it.
    Engine::TemplateRef entryState_prefab;
    Engine::Ref<Engine::GameObject> loadingScreen;

    void ShowLoadingScreen();
    void HideLoadingScreen();
    Engine::Routine HideLoadingScreenDelayed();
    Engine::Routine InitStateDelayed();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline std::unique_ptr<ActionTimelines::ActionQueue> _mainThreadQueue;
    static inline std::unique_ptr<StateMachines::StateMachine> _mainStateMachine;
};

} // namespace Korvane::Managers
