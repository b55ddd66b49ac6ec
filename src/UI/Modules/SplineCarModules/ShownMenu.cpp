/*
 * Pauses the level on entry, then fades the overlay in and reapplies the stored camera distance on
 * each update.
 */
#include "UI/Modules/SplineCarModules/ShownMenu.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Logic/MusicalLevelLogic.h"
#include "UI/Modules/SplineCarModules/PauseUI.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"

#include <algorithm>

namespace Korvane::UI::Modules::SplineCarModules {

void ShownMenu::Enter() {
    if (Logic::MusicalLevelLogic* logic = Logic.get()) logic->Pause();
    if (Engine::CanvasGroup* group = CanvasGroupObj.get()) group->gameObject().SetActive(true);
}

void ShownMenu::UpdateState() {
    if (Engine::CanvasGroup* group = CanvasGroupObj.get()) {
        // A share of the remaining gap: at 60 frames per second 8/60, so alpha goes from 0 to
        // about 0.13, then 0.25. The clamp stops a long frame from overshooting 1.
        const float f = std::clamp(AlphaLerpSpeed * static_cast<float>(Engine::Time::unscaledDeltaTime()), 0.0f, 1.0f);
        group->alpha += (1.0f - group->alpha) * f;
    }
    if (PauseUI* menu = Menu.get())
        if (SplineCarUIModule* module = menu->module.get()) module->UpdateCameraDistance();
}

} // namespace Korvane::UI::Modules::SplineCarModules
