#pragma once
#include "Engine/Core/Component.h"

namespace Korvane::LevelModules {

// Removes its object `lifetime` seconds (game time) after it starts: for effects that end by themselves.
class DestroyTimer : public Engine::Component {
public:
    float lifetime = 0.0f;

    void Start() override;
};

} // namespace Korvane::LevelModules
