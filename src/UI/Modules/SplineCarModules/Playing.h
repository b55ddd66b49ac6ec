#pragma once
#include "Engine/Core/Ref.h"
#include "UI/Modules/SplineCarModules/ModulePhase.h"

namespace Engine {
class CameraNoise;
}

namespace Korvane::UI::Modules::SplineCarModules {

// The race: the rig follows the car's body and turns with the track a little ahead, the camera
// aims further ahead and shakes with the music; the judge's outro ends it.
class Playing : public ModulePhase {
public:
    using ModulePhase::ModulePhase;

    float spectrumEnergy = 0.0f;
    float noiseAmplCoeff = 0.0f;
    Engine::Ref<Engine::CameraNoise> noise;

    void Enter() override;
    void UpdateState() override;

private:
    void MoveRig();
    void SetShake();
};

} // namespace Korvane::UI::Modules::SplineCarModules
