#include "Engine/UI/Selectable.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectiveInteractable(gameObject()); }

bool Selectable::IsHovered() const {
    for (const GameObject* go = EventSystem::Get().hoveredObject(); go;
         go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
        if (go == &gameObject()) return true;
    return false;
}

bool Selectable::IsPressed() const { return EventSystem::Get().IsPressed(gameObject()); }

glm::vec4 Selectable::Tinted(glm::vec4 base) const {
    if (!IsInteractable()) return base * disabledTint;
    if (IsPressed()) return base * pressedTint;
    if (IsHovered()) return base * highlightedTint;
    return base;
}

} // namespace Engine
