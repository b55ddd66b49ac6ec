#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Templates.h"
#include "Logic/LevelArgs.h"
#include "Logic/SceneEntryPoint.h"
#include "StateMachines/IState.h"

#include <string>

namespace Korvane::Logic {

class StartMenuLogic;

// The main state while the player is in the menus: loads the menu scene beside the main scene and,
// once the menus hand over a configuration, unloads it and enters the chosen level state.
class StartMenuState : public Engine::Component, public StateMachines::IState {
public:
    std::string sceneName; // set by its template

    StateMachines::StateMachine* GetOwner() const override { return owner_; }
    void SetOwner(StateMachines::StateMachine* owner) override { owner_ = owner; }
    void Enter() override;
    void UpdateState() override {}
    int Exit() override;

    SceneEntryPoint* GetSceneEntryPoint() const { return sceneEntryPoint.get(); }
    StartMenuLogic* GetStartMenuLogic() const;

    void LoadScene();
    void OnSceneLoadedHandler(Engine::Scene& scene, Engine::LoadSceneMode mode);
    void StartConfiguratedLevel(LevelArgsPtr args);
    void OnSceneUnloadedHandler(Engine::Scene& scene);

    void OnDestroy() override;

private:
    void UnsubscribeAll();

    StateMachines::StateMachine* owner_ = nullptr;
    Engine::Ref<SceneEntryPoint> sceneEntryPoint;
    Engine::Ref<StartMenuLogic> startMenuLogic;
    Engine::TemplateRef levelStatePrefab;
    LevelArgsPtr lastArgs;
    int loadedToken_ = 0;
    int unloadedToken_ = 0;
};

} // namespace Korvane::Logic
