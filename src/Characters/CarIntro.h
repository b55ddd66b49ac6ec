#pragma once
#include "Characters/CarState.h"

namespace Korvane::Characters {

// The car's first state: it hands over to CarLife as soon as it is entered.
class CarIntro : public CarState {
public:
    using CarState::CarState;
    void Enter() override;
};

} // namespace Korvane::Characters
