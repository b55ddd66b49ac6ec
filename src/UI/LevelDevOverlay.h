#pragma once
#include "Engine/Core/Component.h"

namespace Korvane::UI {

// A plain in-level panel (until the level interface exists): pause, resume, restart, menu.
class LevelDevOverlay : public Engine::Component {
public:
    void OnGUI() override;
};

} // namespace Korvane::UI
