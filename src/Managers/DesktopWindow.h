#pragma once
#include "Engine/App/Window.h"
#include "Engine/Core/Component.h"

namespace Korvane::Managers {

// The game window between runs: opens where and as large as it was left (when that is still on a
// display), F11 switches between window and full screen.
class DesktopWindow : public Engine::Component {
public:
    float keepInterval = 1.0f; // seconds of real time between looks at the window's place

    void Start() override;
    void Update() override;

private:
    void Keep();
    Engine::WindowBounds kept_;
    double nextKeep_ = 0;
};

} // namespace Korvane::Managers
