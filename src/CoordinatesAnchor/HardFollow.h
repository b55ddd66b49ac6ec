#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

// Copies a target's scene position onto its own object every frame (position only).
class HardFollow : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;
    // Follow in the late pass, after everything that moves the target in the normal one.
    bool UseLateUpdate = false;

    void Update() override;
    void LateUpdate() override;

private:
    void Follow();
};
