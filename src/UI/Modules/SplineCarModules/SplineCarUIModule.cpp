/*
 * Holds the parts of the in-level interface together and runs the phase machine that starts with
 * the intro. Start fixes the reference camera offset, applies the stored distance and sets the
 * first phase; Update then drives the machine. The level logic is reached through the car, so
 * without a car there is none. Camera distance and shake are read from the player's settings at
 * each call, so a changed setting needs no notification.
 */
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"

#include "Characters/SplineCar.h"
#include "Constants/DataConstants.h"
#include "Constants/PrefsConstants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Logic/MusicalLevelLogic.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "UI/Modules/SplineCarModules/EndScreenUI.h"
#include "UI/Modules/SplineCarModules/ILevelJudgeView.h"
#include "UI/Modules/SplineCarModules/Intro.h"
#include "UI/Modules/SplineCarModules/MainUI.h"
#include "UI/Modules/SplineCarModules/PauseUI.h"

#include <algorithm>
#include <cmath>

namespace Korvane::UI::Modules::SplineCarModules {

using Constants::PrefsConstants;

Characters::SplineCar* SplineCarUIModule::SplineCarObj() const { return splineCar_.get(); }
Engine::VirtualCamera* SplineCarUIModule::VirtualCamera() const { return _virtualCamera.get(); }
MainUI* SplineCarUIModule::MainUIObj() const { return mainUI.get(); }
ControlUI* SplineCarUIModule::ControlUIObj() const { return controlUI.get(); }
PauseUI* SplineCarUIModule::PauseUIObj() const { return pauseUI.get(); }
EndScreenUI* SplineCarUIModule::EndScreenUIObj() const { return endScreenUI.get(); }

void SplineCarUIModule::SetSplineCarObj(Characters::SplineCar* car) {
    splineCar_ = car;
    if (ControlUI* control = controlUI.get()) control->SetCar(car); // the steering drives this car
}

Logic::MusicalLevelLogic* SplineCarUIModule::LevelLogic() const {
    const Characters::SplineCar* car = SplineCarObj();
    return car ? car->LevelLogic() : nullptr;
}

ILevelJudgeView* SplineCarUIModule::Judge() const {
    // A set component that does not implement ILevelJudgeView yields null here, and no scene
    // search follows.
    if (Engine::Component* set = judge_.get()) return dynamic_cast<ILevelJudgeView*>(set);
    ILevelJudgeView* found = Engine::FindObjectOfType<ILevelJudgeView>();
    // Keeps the find so that later calls skip the search; as long as nothing is found, each call
    // searches again.
    if (found) const_cast<SplineCarUIModule*>(this)->judge_ = dynamic_cast<Engine::Component*>(found);
    return found;
}

void SplineCarUIModule::FindCam() {
    const Engine::VirtualCamera* vcam = VirtualCamera();
    Engine::CameraBrain* brain = vcam ? Engine::CameraBrain::For(*vcam) : nullptr;
    _cam = brain ? brain->OutputCamera() : nullptr;
}

Engine::Camera* SplineCarUIModule::Cam() {
    if (Engine::Camera* cam = _cam.get()) return cam;
    FindCam();
    return nullptr;
}

float SplineCarUIModule::GetCameraDistance() {
    // A hand-edited value far outside the range would put the camera where nothing is drawn.
    const float distance = Engine::PlayerPrefs::GetFloat(prefs_cameraDistance, 1.0f);
    // Must come before the clamp: NaN compares false with both bounds and would pass through it.
    if (!std::isfinite(distance)) return 1.0f;
    return std::clamp(distance, Constants::DataConstants::data_cameraDistance_min, Constants::DataConstants::data_cameraDistance_max);
}

void SplineCarUIModule::SetCameraDistance(float distance) {
    // Scales the offset saved at the start, not the current one, so repeated calls do not
    // compound: with the default offset, 1.5 gives (0, 3.255, -7.2) however often it is set.
    _targLocalPos = startTargLocalPos * distance;
    // Before the first phase is set only the target changes and the camera stays where it is, as
    // in the call from Start.
    if (stateMachine && stateMachine->State())
        if (Engine::VirtualCamera* vcam = VirtualCamera()) vcam->transform().SetLocalPosition(_targLocalPos);
}

float SplineCarUIModule::ShakeFactor() const {
    // A setting that was never saved counts as high.
    const std::string shake = Engine::PlayerPrefs::GetString(PrefsConstants::prefs_shake_current, PrefsConstants::prefs_shake_high);
    if (shake == PrefsConstants::prefs_shake_veryHigh) return ShakeVeryHigh();
    if (shake == PrefsConstants::prefs_shake_high) return ShakeHigh();
    if (shake == PrefsConstants::prefs_shake_medium) return ShakeMedium();
    if (shake == PrefsConstants::prefs_shake_low) return ShakeLow();
    return 0.0f;
}

void SplineCarUIModule::Start() {
    // Has to precede SetCameraDistance, which multiplies this value; while it is still zero, the
    // target would collapse onto the rig's origin.
    startTargLocalPos = _targLocalPos;
    SetCameraDistance(GetCameraDistance());
    stateMachine = std::make_unique<StateMachines::StateMachine>();
    auto intro = std::make_shared<Intro>(*this);
    intro->IntroLen = _introLen;
    stateMachine->SetState(intro);
}

void SplineCarUIModule::Update() {
    if (stateMachine) stateMachine->UpdateMachine();
}

} // namespace Korvane::UI::Modules::SplineCarModules
