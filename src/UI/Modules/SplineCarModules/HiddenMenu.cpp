/*
 * Runs the countdown between closing the pause menu and resuming play. Enter refills the timer,
 * UpdateState fades the menu and counts down, and at zero it resumes the level and clears the
 * machine's state.
 */
#include "UI/Modules/SplineCarModules/HiddenMenu.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Logic/MusicalLevelLogic.h"
#include "StateMachines/StateMachine.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Korvane::UI::Modules::SplineCarModules {

void HiddenMenu::Enter() {
    timerCurr = TimerLen;
    if (Engine::GameObject* timer = TimerObject.get()) timer->SetActive(true);
}

void HiddenMenu::UpdateState() {
    // Unscaled time keeps the countdown moving while game time is stopped.
    const float dt = static_cast<float>(Engine::Time::unscaledDeltaTime());
    Engine::CanvasGroup* group = CanvasGroupObj.get();
    // The clamp keeps a long frame from overshooting past zero alpha.
    if (group) group->alpha += (0.0f - group->alpha) * std::clamp(AlphaLerpSpeed * dt, 0.0f, 1.0f);
    // A length of 3 at speed 2 lasts 1.5 real seconds.
    timerCurr -= dt * Speed;
    // A whole number, halves away from zero.
    if (Engine::Text* label = TimerLabel.get()) label->text = std::to_string(static_cast<long>(std::round(timerCurr)));
    if (timerCurr > 0.0f) return;
    if (group) group->gameObject().SetActive(false);
    if (Logic::MusicalLevelLogic* logic = Logic.get()) logic->UnPause();
    GetOwner()->SetState(nullptr);
}

int HiddenMenu::Exit() {
    if (Engine::GameObject* timer = TimerObject.get()) timer->SetActive(false);
    return 0;
}

} // namespace Korvane::UI::Modules::SplineCarModules
