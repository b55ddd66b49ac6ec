#pragma once
#include "Characters/CarState.h"

namespace Korvane::Characters {

// A car that has stopped racing: it does nothing (no part of the game enters it yet).
class CarDeath : public CarState {
public:
    using CarState::CarState;
};

} // namespace Korvane::Characters
