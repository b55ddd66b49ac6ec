#include "StateMachines/StateMachine.h"

namespace StateMachines {

void StateMachine::SetState(std::shared_ptr<IState> state) {
    if (_State) _State->Exit();
    _State = std::move(state);
    if (_State) {
        _State->SetOwner(this);
        _State->Enter();
    }
}

void StateMachine::UpdateMachine() {
    if (auto state = _State) state->UpdateState(); // keep it alive if it replaces itself
}

} // namespace StateMachines
