/*
 * Keeps the chase camera on the car during the race and shakes it with the music. Each frame
 * MoveRig places and turns the rig, then aims the camera, and SetShake follows the spectrum's
 * energy. When the judge declares the outro, the phase gives way to Outro, which leaves the rig
 * where it stopped. Enter must run first, since it fetches the noise component and shake factor
 * used later.
 */
#include "UI/Modules/SplineCarModules/Playing.h"

#include "Characters/SplineCar.h"
#include "CoordinatesAnchor/CoordsSystem.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/CameraNoise.h"
#include "Engine/Render/VirtualCamera.h"
#include "LevelModules/ISplineBuilder.h"
#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/SpectrumFlow.h"
#include "UI/Modules/SplineCarModules/ILevelJudgeView.h"
#include "UI/Modules/SplineCarModules/OrbitalCameraUI.h"
#include "UI/Modules/SplineCarModules/Outro.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace Korvane::UI::Modules::SplineCarModules {
namespace {
constexpr double kFrameDelta = 0.00001;

glm::vec3 ToScene(const MathUtils::Vector3d& v) { return static_cast<glm::vec3>(v); }
} // namespace

void Playing::Enter() {
    SplineCarUIModule& module = Module();
    if (OrbitalCameraUI* orbit = module.orbitalCameraUI.get()) orbit->gameObject().SetActive(false);
    // Read once here, so a changed shake setting takes effect the next time this phase is entered.
    noiseAmplCoeff = module.ShakeFactor();
    // Without a camera this stays null, and SetShake then returns early.
    noise = module.VirtualCamera() ? module.VirtualCamera()->GetComponent<Engine::CameraNoise>() : nullptr;
    module.SetCanRotate(true);
}

void Playing::UpdateState() {
    SplineCarUIModule& module = Module();
    if (module.Cam()) {
        MoveRig();
        SetShake();
    }
    // Checked outside the camera block, so the race can end even when there is no camera.
    if (const ILevelJudgeView* judge = module.Judge(); judge && judge->IsOutro())
        GetOwner()->SetState(std::make_shared<Outro>(module));
}

void Playing::MoveRig() {
    SplineCarUIModule& module = Module();
    Characters::SplineCar* car = module.SplineCarObj();
    Engine::Transform* body = car ? car->modelContainer.get() : nullptr;
    if (!body) return;
    // The rig follows the car's position even when the checks below rule out turning it.
    module.transform().SetPosition(body->position());
    const SoundUtils::AudioPlayer* player = car->audioPlayer.get();
    const LevelModules::ISplineBuilder* spline = car->SplineBuilder();
    const CoordinatesAnchor::CoordsTr* coordsTr = car->CoordsGoComponent();
    if (!module.CanRotate() || !player || !spline || !coordsTr || !coordsTr->Coords()) return;
    const double len = player->Length_sec();
    if (len <= 0) return; // no sound: no track position to look along
    const double ts = player->Time_sec_smooth();

    // Track positions are fractions of the music's length: 50 seconds in, with an offset of 2 on a
    // 200-second track, gives 0.26.
    const double t0 = (ts + module.TimeOffset()) / len;
    // The spline's bitangent serves as the forward direction and its normal as up.
    module.transform().SetRotation(Engine::Rotation::LookRotation(ToScene(spline->GetBitangent(t0, kFrameDelta)),
                                                                  ToScene(spline->GetNormal(t0, kFrameDelta))));

    // A second offset picks the point the camera looks towards, separate from the one that turns
    // the rig.
    const double t1 = (ts + module.TimeOffset1()) / len;
    const glm::vec3 p = coordsTr->Coords()->CoordsPosToScene(spline->GetPoint(t1));
    const glm::vec3 n = ToScene(spline->GetNormal(t1, kFrameDelta));
    const glm::vec3 toAim = p - car->transform().position();
    // An aim point on top of the car has no direction to normalize, so the rig's forward is used.
    const glm::vec3 dir = glm::length(toAim) > 1e-6f ? glm::normalize(toAim) : module.transform().forward();
    // The rig's forward weighs 0.8 and the aim 0.2. An aim 90 degrees to the side therefore turns
    // the view by only about 14 degrees.
    glm::vec3 f = glm::mix(dir, module.transform().forward(), 0.8f);
    if (glm::length(f) < 1e-6f) f = module.transform().forward();
    if (Engine::VirtualCamera* vcam = module.VirtualCamera())
        vcam->transform().SetRotation(Engine::Rotation::LookRotation(f, n) * Engine::Rotation::Euler(module.TargeLocalRot()));
}

void Playing::SetShake() {
    SplineCarUIModule& module = Module();
    Engine::CameraNoise* shake = noise.get();
    Characters::SplineCar* car = module.SplineCarObj();
    const SoundUtils::SpectrumFlow* spectrum = car ? car->SpectrumFlowComponent() : nullptr;
    if (!shake || !spectrum) return;
    // The smoothing share grows with frame time: about 0.67 at 60 frames a second, and 1, meaning
    // no smoothing, from 1/40 of a second up.
    const float f = std::clamp(40.0f * static_cast<float>(Engine::Time::deltaTime()), 0.0f, 1.0f);
    spectrumEnergy += (spectrum->spectrum_sum - spectrumEnergy) * f;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    shake->amplitudeGain = std::clamp(spectrumEnergy * module.NoiseAmpl() * noiseAmplCoeff, 0.0f, std::max(0.0f, module.MaxNoiseAmpl));
    // The floor of 0.01 is applied last, so it holds even against a smaller maximum.
    shake->frequencyGain = std::max(0.01f, std::min(spectrumEnergy * module.NoisesFreq(), module.MaxNoiseFreq));
    // Two turns a cycle: at most one and a half cycles a second keeps the shake within three flips.
    if (SoundUtils::SpectrumFlow::reduceFlashing && shake->frequency > 0.0f)
        shake->frequencyGain = std::min(shake->frequencyGain, 1.5f / shake->frequency);
}

} // namespace Korvane::UI::Modules::SplineCarModules
