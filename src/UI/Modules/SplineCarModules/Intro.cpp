/*
 * Flies the camera in and then picks the next phase. Enter fixes the time window and the far
 * starting offset; UpdateState blends from there to the module's target pose, and once the window
 * has passed it switches to Cinematic or Playing. The switch does not depend on the car or camera,
 * so the intro ends even when there is nothing to fly.
 */
#include "UI/Modules/SplineCarModules/Intro.h"

#include "Characters/SplineCar.h"
#include "Constants/CommonConstants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/VirtualCamera.h"
#include "Logic/MusicalLevelLogic.h"
#include "UI/Modules/SplineCarModules/Cinematic.h"
#include "UI/Modules/SplineCarModules/Playing.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <memory>

namespace Korvane::UI::Modules::SplineCarModules {

void Intro::Enter() {
    introStartTime = static_cast<float>(Engine::Time::time());
    introEndTime = introStartTime + IntroLen;
    vcamVec = glm::vec3(0, 1000, -1000) * 4.0f;
}

void Intro::UpdateState() {
    SplineCarUIModule& module = Module();
    const float now = static_cast<float>(Engine::Time::time());
    Characters::SplineCar* car = module.SplineCarObj();
    Engine::Transform* body = car ? car->modelContainer.get() : nullptr;
    Engine::VirtualCamera* vcam = module.VirtualCamera();
    if (body && vcam && !module.CameraFlown()) {
        Engine::Transform& cam = vcam->transform();
        // A zero-length intro is at its end at once.
        const float span = introEndTime - introStartTime;
        // An intro of 2 seconds begun at 10 asks the curve for 0.5 at time 11. The clamp matters
        // because curves may overshoot, while glm::lerp on quaternions needs a factor from 0 to 1.
        const float c = std::clamp(module.IntroCurve().Evaluate(span > 0 ? (now - introStartTime) / span : 1.0f), 0.0f, 1.0f);
        glm::vec3 dir = body->position() - cam.position();
        // The rotation is set locally below, so the direction is first turned into the parent's
        // frame.
        if (const Engine::Transform* parent = cam.parent()) dir = glm::inverse(parent->rotation()) * dir;
        const glm::quat look = glm::length(dir) > 1e-6f
                                   ? Engine::Rotation::LookRotation(glm::normalize(dir), body->up())
                                   : cam.localRotation();
        module.transform().SetPositionAndRotation(body->position(), body->rotation());
        // Blending quaternions linearly shortens them, hence the normalize.
        cam.SetLocalRotation(glm::normalize(glm::lerp(look, Engine::Rotation::Euler(module.TargeLocalRot()), c)));
        cam.SetLocalPosition(glm::mix(vcamVec, module.TargLocalPos(), c));
    }
    if (now > introEndTime) {
        const Logic::MusicalLevelLogic* logic = module.LevelLogic();
        // Without a logic the phase is Playing.
        const bool cinematic = logic && logic->GameMode() == Constants::CommonConstants::levelArgs_mode_cinematic;
        if (cinematic) GetOwner()->SetState(std::make_shared<Cinematic>(module));
        else GetOwner()->SetState(std::make_shared<Playing>(module));
    }
}

} // namespace Korvane::UI::Modules::SplineCarModules
