#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Core/World.h"

namespace Engine {

// Destruction happens in the frame's destruction phase (after `delaySeconds` of game time).
inline void Destroy(GameObject& go, double delaySeconds = 0) { World::Get().Destroy(go, delaySeconds); }
inline void Destroy(Component& c, double delaySeconds = 0) { World::Get().Destroy(c, delaySeconds); }
inline void DestroyImmediate(GameObject& go) { World::Get().DestroyImmediate(go); }

inline GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr) {
    return Templates::Instantiate(templateName, parent);
}

template <class T>
T* FindObjectOfType() { return World::Get().FindObjectOfType<T>(); }

} // namespace Engine
