#pragma once
#include "StateMachines/IState.h"

#include <memory>

namespace StateMachines {

// Holds at most one state. Setting a state exits the current one, then enters the new one.
class StateMachine {
public:
    std::shared_ptr<IState> State() const { return _State; }
    void SetState(std::shared_ptr<IState> state);
    void UpdateMachine();

private:
    std::shared_ptr<IState> _State;
};

} // namespace StateMachines
