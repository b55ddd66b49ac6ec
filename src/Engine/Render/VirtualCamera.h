#pragma once
#include "Engine/Core/Component.h"

#include <vector>

namespace Engine {

// A camera pose the game moves: its object's transform and a field of view. A CameraBrain on the
// real camera copies the live one (highest priority; the latest enabled among equals) each frame.
class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 60.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static VirtualCamera* Live();

private:
    static std::vector<VirtualCamera*>& Enabled();
};

} // namespace Engine
