#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace SoundUtils {
class SpectrumFlow;
}

namespace Korvane::Effects {

// Scene wiring: hands a fixed spectrum to one observer component at start.
class SpectrumFlowBind : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<SoundUtils::SpectrumFlow> SpectrumFlow;
    Engine::Ref<Engine::Component> target;

    void Start() override;
};

} // namespace Korvane::Effects
