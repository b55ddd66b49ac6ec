#pragma once
#include "StateMachines/IState.h"

namespace Korvane::UI::Modules::SplineCarModules {

class SplineCarUIModule;

// The common part of the module's phase states: the owning machine and the module.
class ModulePhase : public StateMachines::IState {
public:
    explicit ModulePhase(SplineCarUIModule& module) : module_(&module) {}

    StateMachines::StateMachine* GetOwner() const override { return owner_; }
    void SetOwner(StateMachines::StateMachine* owner) override { owner_ = owner; }
    SplineCarUIModule& Module() const { return *module_; }
    int Exit() override { return 0; }

private:
    StateMachines::StateMachine* owner_ = nullptr;
    SplineCarUIModule* module_;
};

} // namespace Korvane::UI::Modules::SplineCarModules
