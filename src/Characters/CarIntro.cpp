#include "Characters/CarIntro.h"

#include "Characters/CarLife.h"
#include "StateMachines/StateMachine.h"

#include <memory>

namespace Korvane::Characters {

void CarIntro::Enter() {
    // Replacing the state releases this object: nothing of it may be touched afterwards.
    StateMachines::StateMachine* machine = GetOwner();
    SplineCar& car = CarCharacter();
    machine->SetState(std::make_shared<CarLife>(car));
}

} // namespace Korvane::Characters
