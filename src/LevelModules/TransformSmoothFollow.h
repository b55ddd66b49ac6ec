#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Korvane::LevelModules {

// Eases its world position towards the target's, at lerpSpeed × frame time per frame.
class TransformSmoothFollow : public Engine::Component {
public:
    float lerpSpeed = 1.0f;
    Engine::Ref<Engine::GameObject> target;
    std::vector<Engine::Ref<Engine::GameObject>> targets;

    void SetTarget(Engine::GameObject* t) { target = t; }
    // targets[i]; an index outside the list leaves the target as it is.
    void SetTargetFromList(int i);
    void Update() override;
};

} // namespace Korvane::LevelModules
