#pragma once
#include "UI/Modules/SplineCarModules/ModulePhase.h"

#include <glm/vec3.hpp>

namespace Korvane::UI::Modules::SplineCarModules {

// The intro flight: the camera comes from 4000 units above and behind the car to its chase pose
// along the module's intro curve, then hands over to Playing (or Cinematic).
class Intro : public ModulePhase {
public:
    using ModulePhase::ModulePhase;

    float IntroLen = 2.0f;
    float introStartTime = 0.0f;
    float introEndTime = 0.0f;
    glm::vec3 vcamVec{0.0f};

    void Enter() override;
    void UpdateState() override;
};

} // namespace Korvane::UI::Modules::SplineCarModules
