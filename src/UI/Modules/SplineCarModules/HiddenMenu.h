#pragma once
#include "Engine/Core/Ref.h"
#include "StateMachines/IState.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace Engine
namespace Korvane::Logic {
class MusicalLevelLogic;
}

namespace Korvane::UI::Modules::SplineCarModules {

// The pause overlay hidden: it fades out while a countdown runs on real time, then the level resumes.
class HiddenMenu : public StateMachines::IState {
public:
    Engine::Ref<Logic::MusicalLevelLogic> Logic;
    Engine::Ref<Engine::CanvasGroup> CanvasGroupObj;
    float AlphaLerpSpeed = 8.0f;
    Engine::Ref<Engine::GameObject> TimerObject;
    float TimerLen = 3.0f;
    Engine::Ref<Engine::Text> TimerLabel;
    float Speed = 2.0f;

    float TimerCurr() const { return timerCurr; }

    StateMachines::StateMachine* GetOwner() const override { return owner_; }
    void SetOwner(StateMachines::StateMachine* owner) override { owner_ = owner; }
    void Enter() override;
    void UpdateState() override;
    int Exit() override;

private:
    StateMachines::StateMachine* owner_ = nullptr;
    float timerCurr = 0.0f;
};

} // namespace Korvane::UI::Modules::SplineCarModules
