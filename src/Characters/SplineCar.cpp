/*
 * Runs the car's frame in a fixed order. The state machine first moves the car along the track,
 * then the steering tap, if there is one, sees or replaces the slide target. The body slides
 * towards that target and tilts by the velocity or position the slide left, and last the spectrum
 * goes to the displace effect. Start records the body's resting place and sets up the wheels.
 */
#include "Characters/SplineCar.h"

#include "Characters/CarIntro.h"
#include "Characters/CarWheel.h"
#include "Effects/DisplaceEffect.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/SmoothDamp.h"
#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/SpectrumFlow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Korvane::Characters {

SplineCar::SplineCar() : _carStateMachine(std::make_unique<StateMachines::StateMachine>()) {
    // The state keeps only a pointer to the car, so it can be made before the car's references are
    // set; CurrentRide looks them up on each update.
    _carStateMachine->SetState(std::make_shared<CarIntro>(*this));
}

void SplineCar::SetSlideOffset(float offset) {
    // Both comparisons below are false for a NaN, which would otherwise be stored as the target.
    if (std::isnan(offset)) return;
    // Lower bound first, as a range clamp does, so a reversed range cannot misbehave.
    targetSlideOffset = offset < slideMin ? slideMin : (offset > slideMax ? slideMax : offset);
}

void SplineCar::Start() {
    // The position set in the template is the centre of the slide: offset 0 brings the body back
    // there, not to the parent's origin.
    if (Engine::Transform* body = modelContainer.get()) contStartLocalOffset = body->localPosition();
    std::vector<CarWheel*> wheels;
    gameObject().GetComponentsInChildren(wheels);
    for (CarWheel* wheel : wheels) {
        wheel->SetCar(this);
        wheel->SetRadius(wheelRadius);
    }
}

void SplineCar::Update() {
    _carStateMachine->UpdateMachine();
    if (steeringTap_) {
        const SoundUtils::AudioPlayer* player = audioPlayer.get();
        // The tap works on a copy, so that whatever it sets still passes the clamp: a replayed 20
        // in a range of -14 to 14 becomes 14.
        float target = targetSlideOffset;
        steeringTap_->OnSteer(player ? player->Time_pcm_smooth() : 0, target);
        SetSlideOffset(target);
    }
    const float dt = static_cast<float>(Engine::Time::deltaTime());
    // Must run before Tilt, which reads the velocity and the body position that this step leaves.
    Slide(dt);
    Tilt(dt);
    HandOverSpectrum();
}

void SplineCar::HandOverSpectrum() {
    SoundUtils::SpectrumFlow* spectrum = SpectrumFlowComponent();
    Effects::DisplaceEffect* effect = DisplaceEffectObj();
    if (spectrum && effect) effect->UpdateSpectrum(spectrum->spectrum_sum);
}

void SplineCar::Slide(float dt) {
    Engine::Transform* body = modelContainer.get();
    if (!body) return;
    const glm::vec3 target = glm::vec3(targetSlideOffset, 0, 0) + contStartLocalOffset;
    body->SetLocalPosition(Engine::SmoothDamp::Step(body->localPosition(), target, currLocalVel, slideSpeed, dt));
}

void SplineCar::Tilt(float dt) {
    Engine::Transform* body = modelContainer.get();
    if (!body) return;
    // At a rate of 8 and a frame of 0.02 s the tilt closes 0.16 of the gap to the slide velocity.
    // The clamp keeps a long frame from overshooting: 0.2 s would give 1.6.
    const float f = std::clamp(localRotationSpeed * dt, 0.0f, 1.0f);
    targLocalVel_x = targLocalVel_x + (currLocalVel.x - targLocalVel_x) * f;
    // A zero lane step would tilt by an undefined angle: the body then stays upright.
    const float k = !useLocalPosToRotation ? targLocalVel_x : (slideLen != 0.0f ? body->localPosition().x / slideLen : 0.0f);
    body->SetLocalRotation(Engine::Rotation::Euler(rotationVector * k * rotationCoeff));
}

} // namespace Korvane::Characters
