/*
 * Runs the race while the orbit control turns the view. Enter switches that control on, gives it a
 * weak reference to this state and hides the main and steering interfaces. UpdateState then moves
 * the module to the car's body and turns it by EulerAngles, until the judge reports the outro and
 * an Outro state replaces this one.
 */
#include "UI/Modules/SplineCarModules/Cinematic.h"

#include "Characters/SplineCar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Math/Rotation.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "UI/Modules/SplineCarModules/ILevelJudgeView.h"
#include "UI/Modules/SplineCarModules/MainUI.h"
#include "UI/Modules/SplineCarModules/OrbitalCameraUI.h"
#include "UI/Modules/SplineCarModules/Outro.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"

#include <memory>

namespace Korvane::UI::Modules::SplineCarModules {

void Cinematic::Enter() {
    SplineCarUIModule& module = Module();
    if (OrbitalCameraUI* orbit = module.orbitalCameraUI.get()) {
        orbit->gameObject().SetActive(true);
        // This state must already be owned by a shared_ptr here, or the reference is empty; being
        // weak, it does not keep the state alive afterwards.
        orbit->CinematicState = weak_from_this();
    }
    if (MainUI* main = module.MainUIObj()) main->gameObject().SetActive(false);
    if (ControlUI* control = module.ControlUIObj()) control->gameObject().SetActive(false);
    module.SetCanRotate(true);
}

void Cinematic::UpdateState() {
    SplineCarUIModule& module = Module();
    if (module.Cam()) {
        Characters::SplineCar* car = module.SplineCarObj();
        if (Engine::Transform* body = car ? car->modelContainer.get() : nullptr)
            module.transform().SetPosition(body->position());
        if (module.CanRotate()) module.transform().SetRotation(Engine::Rotation::Euler(EulerAngles));
    }
    // Stays last: SetState may release the owner's hold on this state, so no member should be used
    // after it.
    if (const ILevelJudgeView* judge = module.Judge(); judge && judge->IsOutro())
        GetOwner()->SetState(std::make_shared<Outro>(module));
}

} // namespace Korvane::UI::Modules::SplineCarModules
