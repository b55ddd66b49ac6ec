/*
 * Opens and closes the pause menu by swapping states in its own machine. ShowPauseMenu and
 * HidePauseMenu each build a fresh state, fill it with the shared group, logic and fade speed, and
 * hand it over; Update then drives that state and handles the keys. The remaining buttons pass
 * straight through to the level commands or the screenshot menu.
 */
#include "UI/Modules/SplineCarModules/PauseUI.h"

#include "Constants/CommonConstants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/CanvasGroup.h"
#include "Logic/MusicalLevelLogic.h"
#include "UI/Modules/SplineCarModules/EndScreenUI.h"
#include "UI/Modules/SplineCarModules/HiddenMenu.h"
#include "UI/Modules/SplineCarModules/IScreenshotMenu.h"
#include "UI/Modules/SplineCarModules/LevelCommands.h"
#include "UI/Modules/SplineCarModules/ShownMenu.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"

namespace Korvane::UI::Modules::SplineCarModules {
namespace {
Logic::MusicalLevelLogic* LogicOf(const Engine::Ref<SplineCarUIModule>& module) {
    return module ? module->LevelLogic() : nullptr;
}
} // namespace

// The menu starts transparent, so the first opening has something to fade in from.
void PauseUI::Awake() {
    if (Engine::CanvasGroup* group = menuCanvasGroup.get()) group->alpha = 0.0f;
}

void PauseUI::Start() {
    const Logic::MusicalLevelLogic* logic = LogicOf(module);
    // Outside cinematic mode, or without a logic, both buttons keep the state the template gave
    // them.
    if (!logic || logic->GameMode() != Constants::CommonConstants::levelArgs_mode_cinematic) return;
    if (Engine::GameObject* button = pauseButton.get()) button->SetActive(false);
    if (Engine::GameObject* button = pauseCinematicButton.get()) button->SetActive(true);
}

void PauseUI::Update() {
    // The machine runs before the keys are read, so a countdown that ends this frame has already
    // cleared its state when IsMenuShown is asked.
    stateMachine->UpdateMachine();
    const bool start = Engine::Input::GetKeyDown(Engine::KeyCode::GamepadStart);
    const bool escape = Engine::Input::GetKeyDown(Engine::KeyCode::Escape);
    // While a text field has focus, both keys are left to it.
    if ((!start && !escape) || Engine::NavigationGroup::TextInputFocused()) return;
    if (IsMenuShown()) {
        // Escape there is the panel's own "back" (Resume); Start toggles like the pause button.
        if (start) HidePauseMenu();
        return;
    }
    const EndScreenUI* end = module ? module->EndScreenUIObj() : nullptr;
    // Once the end screen is up, the keys no longer open the menu.
    if (end && end->EndScreenIsShown()) return;
    ShowPauseMenu();
    Engine::NavigationGroup::ConsumeKeysThisFrame(); // the key that opened the panel does not also close it
}

// An empty machine and a running countdown both give false, so pressing a key during the countdown
// brings the menu back.
bool PauseUI::IsMenuShown() const { return std::dynamic_pointer_cast<ShownMenu>(stateMachine->State()) != nullptr; }

// The flag is ignored: losing and regaining the application both show the menu.
void PauseUI::OnApplicationPause(bool) { ShowPauseMenu(); }

void PauseUI::ShowPauseMenu() {
    auto shown = std::make_shared<ShownMenu>();
    shown->Menu = this;
    shown->Logic = LogicOf(module);
    shown->CanvasGroupObj = menuCanvasGroup;
    shown->AlphaLerpSpeed = alphaLerpSpeed;
    stateMachine->SetState(shown);
}

// The timer counts 3 down at 2 per second, so play resumes after 1.5 real seconds.
void PauseUI::HidePauseMenu() {
    auto hidden = std::make_shared<HiddenMenu>();
    hidden->Logic = LogicOf(module);
    hidden->CanvasGroupObj = menuCanvasGroup;
    hidden->AlphaLerpSpeed = alphaLerpSpeed;
    hidden->TimerObject = timerObject;
    hidden->TimerLen = kTimerLen;
    hidden->TimerLabel = timerLabel;
    hidden->Speed = kTimerSpeed;
    stateMachine->SetState(hidden);
}

void PauseUI::Restart() { LevelCommands::Restart(LogicOf(module)); }

void PauseUI::GoToMenu() { LevelCommands::GoToMenu(LogicOf(module)); }

void PauseUI::ScreenshotMode() {
    if (!module) return;
    // The reference is held as another type, so the cast finds out whether it offers the
    // screenshot interface; if not, the button does nothing.
    if (auto* menu = dynamic_cast<IScreenshotMenu*>(module->screenshotMenuUI.get())) menu->OpenMenu();
}

} // namespace Korvane::UI::Modules::SplineCarModules
