#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "MathUtils/Vector3d.h"
#include "UI/Modules/SplineCarModules/AutoSteer.h"

#include <vector>

namespace Korvane::UI::Modules::SplineCarModules {

class TapsJoystickControl;

// The self-driving demo's thumb: each frame it looks at the crystals and pillars in the level's
// content register ahead of the car and taps the taps control one lane at a time, no faster than
// a quick player, towards the lane AutoSteer chooses.
class TapsAutopilot : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<TapsJoystickControl> taps;
    float lookAheadSec = 1.0f;  // how far ahead the player looks, in seconds of the car's travel
    float pressInterval = 0.1f; // the shortest time between two taps

    void Update() override;

private:
    std::vector<AutoSteer::Sighting> seen_; // kept: the look-ahead allocates only while it grows
    MathUtils::Vector3d lastPos_;
    bool hasLastPos_ = false;
    float speed_ = 0;
    float sinceTap_ = 0;
};

} // namespace Korvane::UI::Modules::SplineCarModules
