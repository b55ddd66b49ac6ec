#pragma once
#include "Engine/Core/Component.h"

// Turns multi-sample anti-aliasing off on every camera of each scene loaded while it is enabled.
class MSAARemover : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int subscription_ = 0;
};
