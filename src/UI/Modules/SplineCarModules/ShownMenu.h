#pragma once
#include "Engine/Core/Ref.h"
#include "StateMachines/IState.h"

namespace Engine {
class CanvasGroup;
}
namespace Korvane::Logic {
class MusicalLevelLogic;
}

namespace Korvane::UI::Modules::SplineCarModules {

class PauseUI;

// The pause overlay shown: the level pauses and the overlay fades in on real time.
class ShownMenu : public StateMachines::IState {
public:
    Engine::Ref<Engine::CanvasGroup> CanvasGroupObj;
    float AlphaLerpSpeed = 8.0f;
    Engine::Ref<Logic::MusicalLevelLogic> Logic;
    Engine::Ref<PauseUI> Menu;

    StateMachines::StateMachine* GetOwner() const override { return owner_; }
    void SetOwner(StateMachines::StateMachine* owner) override { owner_ = owner; }
    void Enter() override;
    void UpdateState() override;
    int Exit() override { return 0; }

private:
    StateMachines::StateMachine* owner_ = nullptr;
};

} // namespace Korvane::UI::Modules::SplineCarModules
