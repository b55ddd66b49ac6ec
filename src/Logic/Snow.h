#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Korvane::Logic {

// Shows the snow while the "SnowOn" setting is on (it is when missing), looking every sixth frame,
// so a change in the settings shows within six frames. Sits beside the snow, not on it.
class Snow : public Engine::Component {
public:
    static constexpr int kCheckEveryFrames = 6;

    // Set by the template or scene that builds it: the snow's scene object.
    Engine::Ref<Engine::GameObject> ParticleSystem;

    void Update() override;

private:
    int framesCounter = 0;
};

} // namespace Korvane::Logic
