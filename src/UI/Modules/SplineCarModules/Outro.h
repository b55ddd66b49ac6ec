#pragma once
#include "UI/Modules/SplineCarModules/ModulePhase.h"

namespace Korvane::UI::Modules::SplineCarModules {

// The end: the rig stays where it is while the car rides away and the end screen shows itself.
class Outro : public ModulePhase {
public:
    using ModulePhase::ModulePhase;
    void Enter() override {}
    void UpdateState() override {}
};

} // namespace Korvane::UI::Modules::SplineCarModules
