#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Korvane::LevelModules {

// Takes the target's orientation mirrored in the plane whose normal is the mirror's right axis:
// looking along the target's forward, with the reflected up turned over.
class LocalRotationMirror : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> mirror;
    Engine::Ref<Engine::GameObject> target;

    void Update() override;
};

} // namespace Korvane::LevelModules
