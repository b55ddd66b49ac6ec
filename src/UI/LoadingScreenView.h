#pragma once
#include "Engine/Core/Component.h"

namespace Korvane::UI {

// The full-screen loading panel: shown while its object is active.
class LoadingScreenView : public Engine::Component {
public:
    void OnGUI() override;
};

} // namespace Korvane::UI
