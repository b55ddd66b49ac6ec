#pragma once
#include "Logic/LevelArgs.h"
#include "StateMachines/IState.h"

namespace Korvane::Logic {

// A main-flow state that plays a level configured by level arguments.
class ILevelState : public StateMachines::IState {
public:
    virtual LevelArgsPtr GetLevelArgs() const = 0;
    virtual void SetLevelArgs(LevelArgsPtr args) = 0;
};

} // namespace Korvane::Logic
