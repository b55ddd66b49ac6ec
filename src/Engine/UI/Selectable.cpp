/*
 * Derives a control's state on each query from the event system, the canvas groups and its own
 * flag, so there is no stored state to keep in step. Controls pass their colours through Tinted
 * and call DrawFocus when they draw.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectiveInteractable(gameObject()); }

bool Selectable::IsHovered() const {
    // Climbs from the hovered object, so a control also counts as hovered while the pointer is
    // over one of its descendants.
    for (const GameObject* go = EventSystem::Get().hoveredObject(); go;
         go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
        if (go == &gameObject()) return true;
    return false;
}

bool Selectable::IsPressed() const { return EventSystem::Get().IsPressed(gameObject()); }

bool Selectable::IsFocused() const { return EventSystem::Get().currentSelectedGameObject() == &gameObject(); }

void Selectable::DrawFocus(const DrawContext& ctx, const UIRect& rect) const {
    if (!IsFocused() || !IsInteractable()) return;
    // The rectangle is in pixels, so the growth is scaled here; the ring's width and radius stay
    // in reference units because DrawPanel scales them.
    const float grow = 5.0f * ctx.scale;
    PanelStyle ring;
    ring.borderColor = focusColor;
    ring.borderWidth = 2.5f;
    ring.cornerRadius = style.cornerRadius + 5.0f;
    DrawPanel(ctx, {rect.position - grow, rect.size + 2.0f * grow}, glm::vec4(0.0f), ring);
}

glm::vec4 Selectable::Tinted(glm::vec4 base) const {
    // The first match wins: disabled hides pressed, and pressed hides hover and focus.
    if (!IsInteractable()) return base * disabledTint;
    if (IsPressed()) return base * pressedTint;
    if (IsHovered() || IsFocused()) return base * highlightedTint;
    return base;
}

} // namespace Engine
