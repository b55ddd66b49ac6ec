#pragma once
#include "UI/Modules/SplineCarModules/ModulePhase.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Korvane::UI::Modules::SplineCarModules {

// The cinematic mode's race: the rig follows the car and the player orbits it (the orbit control
// writes EulerAngles); the display and steering are hidden.
class Cinematic : public ModulePhase, public std::enable_shared_from_this<Cinematic> {
public:
    using ModulePhase::ModulePhase;

    glm::vec3 EulerAngles{0.0f};

    void Enter() override;
    void UpdateState() override;
};

} // namespace Korvane::UI::Modules::SplineCarModules
