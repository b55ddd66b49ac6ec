/*
 * Shows a steering hint until the player first steers or its time runs out. Start decides whether
 * it appears at all and notes the car's slide target; Update compares the target with that note,
 * and a difference leads to Done, which stores a preference that makes later races skip the hint.
 * Running out of time stores nothing, so the hint comes back in the next race.
 */
#include "UI/Modules/SplineCarModules/ControlsHint.h"

#include "Characters/SplineCar.h"
#include "Constants/CommonConstants.h"
#include "Constants/PrefsConstants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Logic/MusicalLevelLogic.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"

#include <algorithm>

namespace Korvane::UI::Modules::SplineCarModules {

using Constants::PrefsConstants;

std::string ControlsHint::HintFor(const std::string& control) {
    return control == PrefsConstants::prefs_control_accel ? "hint.tilt" : "hint.taps";
}

void ControlsHint::Start() {
    const Logic::MusicalLevelLogic* logic = module ? module->LevelLogic() : nullptr;
    const bool cinematic = logic && logic->GameMode() == Constants::CommonConstants::levelArgs_mode_cinematic;
    const Characters::SplineCar* car = module ? module->SplineCarObj() : nullptr;
    if (Engine::PlayerPrefs::GetInt(prefs_controlsHintDone, 0) == 1 || cinematic || ControlUI::Autoplay() || !car) {
        gameObject().SetActive(false);
        return;
    }
    // The baseline is the target at this moment rather than zero, so a car that starts off centre
    // does not count as steered.
    startTarget_ = car->TargetSlideOffset();
    if (Engine::Text* text = label.get())
        text->SetPhrase({HintFor(Engine::PlayerPrefs::GetString(PrefsConstants::prefs_control_current, PrefsConstants::prefs_control_taps))});
    shown_ = true;
}

void ControlsHint::Update() {
    const Characters::SplineCar* car = module ? module->SplineCarObj() : nullptr;
    elapsed_ += static_cast<float>(Engine::Time::deltaTime()); // a paused race keeps it up
    // Testing shown_ first keeps Done from saving the preferences again on each frame of the fade;
    // steering after the time has run out does not count either.
    if (shown_ && car && car->TargetSlideOffset() != startTarget_) Done();
    if (elapsed_ > showSeconds) shown_ = false;
    if (Engine::CanvasGroup* g = group.get()) {
        // Unscaled time, unlike the countdown above, so a fade already begun also finishes during
        // a pause.
        const float f = std::clamp(fadeSpeed * static_cast<float>(Engine::Time::unscaledDeltaTime()), 0.0f, 1.0f);
        g->alpha += ((shown_ ? 1.0f : 0.0f) - g->alpha) * f;
        // Each step takes only a share of what is left, so alpha nears zero without landing on it;
        // the threshold ends the fade and switches the object off.
        if (!shown_ && g->alpha < 0.01f) gameObject().SetActive(false);
    }
}

void ControlsHint::Done() {
    shown_ = false;
    Engine::PlayerPrefs::SetInt(prefs_controlsHintDone, 1);
    Engine::PlayerPrefs::Save();
}

} // namespace Korvane::UI::Modules::SplineCarModules
