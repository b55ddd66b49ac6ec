#pragma once

namespace StateMachines {

class StateMachine;

// A state of a state machine: the main flow, the car, interface phases and panels.
class IState {
public:
    virtual ~IState() = default;
    virtual StateMachine* GetOwner() const = 0;
    virtual void SetOwner(StateMachine* owner) = 0;
    virtual void Enter() = 0;
    virtual void UpdateState() = 0;
    // The machine ignores the result; every state returns 0.
    virtual int Exit() = 0;
};

} // namespace StateMachines
