#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "StateMachines/IState.h"
#include "StateMachines/StateMachine.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class NavigationGroup;
} // namespace Engine
class GaussianBlur;

namespace Korvane::UI {

// The settings panel of the start menu: fades in and out through its one-state machine and takes
// the keys while shown; the 3D scene behind it is blurred while it can be seen.
class SettingsUI : public Engine::Component {
public:
    // Fades the group towards its target; below 0.015 it deactivates the panel and leaves the machine.
    class MenuState : public StateMachines::IState {
    public:
        MenuState(Engine::Ref<Engine::CanvasGroup> group, float targetAlpha, float lerpSpeed);
        Engine::Ref<Engine::CanvasGroup> group;
        float targetAlpha;
        float lerpSpeed;

        StateMachines::StateMachine* GetOwner() const override { return owner_; }
        void SetOwner(StateMachines::StateMachine* owner) override { owner_ = owner; }
        void Enter() override {}
        void UpdateState() override;
        int Exit() override { return 0; }

    private:
        StateMachines::StateMachine* owner_ = nullptr;
    };

    // Set by the template or scene that builds it.
    Engine::Ref<Engine::CanvasGroup> group;
    float lerpSpeed = 8.0f;
    Engine::Ref<Engine::NavigationGroup> navigation; // on the panel: its keys while shown
    Engine::Ref<GaussianBlur> backgroundBlur;        // the menu camera's blur

    std::unique_ptr<StateMachines::StateMachine> menuStateMachine;

    void ToggleMenu();
    void ShowMenu();
    void HideMenu();
    bool IsShown() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    static void SetReachable(Engine::CanvasGroup& g, bool reachable);
};

} // namespace Korvane::UI
