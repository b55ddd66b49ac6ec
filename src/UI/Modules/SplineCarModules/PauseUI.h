#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "StateMachines/StateMachine.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace Engine

namespace Korvane::UI::Modules::SplineCarModules {

class SplineCarUIModule;

// The pause button and menu: pause with a fade, resume after a three-step countdown, restart,
// back to the menu, screenshot mode. The system pausing or resuming the game shows the menu, and so
// do Escape and the pad's Start button (Start again resumes).
class PauseUI : public Engine::Component {
public:
    static constexpr float kTimerLen = 3.0f;
    static constexpr float kTimerSpeed = 2.0f;

    // Set by the template or scene that builds it.
    Engine::Ref<SplineCarUIModule> module;
    Engine::Ref<Engine::CanvasGroup> menuCanvasGroup;
    float alphaLerpSpeed = 8.0f;
    Engine::Ref<Engine::GameObject> timerObject;
    Engine::Ref<Engine::Text> timerLabel;
    Engine::Ref<Engine::GameObject> pauseButton;
    Engine::Ref<Engine::GameObject> pauseCinematicButton;

    void ShowPauseMenu();
    void HidePauseMenu();
    void Restart();
    void GoToMenu();
    void ScreenshotMode();
    // The pause panel is up (not fading out or counting down).
    bool IsMenuShown() const;

    StateMachines::StateMachine& PauseMachine() { return *stateMachine; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    std::unique_ptr<StateMachines::StateMachine> stateMachine = std::make_unique<StateMachines::StateMachine>();
};

} // namespace Korvane::UI::Modules::SplineCarModules
