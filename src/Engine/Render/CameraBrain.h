#pragma once
#include "Engine/Core/Component.h"

namespace Engine {

class Camera;
class VirtualCamera;

// Sits on the real camera's object: after the game's updates it takes the live virtual camera's
// pose and field of view, plus that camera's shake, and the real camera renders from there.
class CameraBrain : public Component {
public:
    Camera* OutputCamera() const;
    // The brain whose camera renders `virtualCamera` (the first enabled brain), or nothing.
    static CameraBrain* For(const VirtualCamera& virtualCamera);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
};

} // namespace Engine
