#pragma once
#include "StateMachines/IState.h"

#include <optional>

namespace CoordinatesAnchor {
class CoordsTr;
}
namespace Korvane::LevelModules {
class ISplineBuilder;
}
namespace SoundUtils {
class AudioPlayer;
}

namespace Korvane::Characters {

class SplineCar;

// What every car state shares: the machine that runs it and the car it drives. The car owns the
// machine, so it outlives its states.
class CarState : public StateMachines::IState {
public:
    explicit CarState(SplineCar& car) : car_(&car) {}

    StateMachines::StateMachine* GetOwner() const override { return owner_; }
    void SetOwner(StateMachines::StateMachine* owner) override { owner_ = owner; }
    SplineCar& CarCharacter() const { return *car_; }

    void Enter() override {}
    void UpdateState() override {}
    int Exit() override { return 0; }

protected:
    // What a ride reads and moves.
    struct Ride {
        const SoundUtils::AudioPlayer& player;
        const LevelModules::ISplineBuilder& spline;
        CoordinatesAnchor::CoordsTr& coords;
        double lengthPcm;
    };
    // Nothing while the car lacks its player, track or coordinate component, or the player has no
    // sound (a zero length would send the car to infinity).
    std::optional<Ride> CurrentRide() const;

private:
    StateMachines::StateMachine* owner_ = nullptr;
    SplineCar* car_;
};

} // namespace Korvane::Characters
