#pragma once
#include "Engine/Core/Component.h"

namespace Engine {

class GameObject;

// Fades and gates a subtree of the interface: opacities of nested groups multiply; a group that is
// not interactable (or does not block pointers) makes every group below it so too.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of every enabled group's alpha from `object` up to its root.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
};

} // namespace Engine
