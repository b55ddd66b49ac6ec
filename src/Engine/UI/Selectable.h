#pragma once
#include "Engine/UI/Widget.h"

namespace Engine {

// The base of controls: an interactable flag (also gated by canvas groups) and the colour tints of
// its states, multiplied with the control's colour.
class Selectable : public Widget {
public:
    bool interactable = true;
    PanelStyle style;
    glm::vec4 highlightedTint{1.25f, 1.25f, 1.25f, 1.0f};
    glm::vec4 pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.5f};
    // The ring that shows keyboard and game-pad focus, drawn just outside the control.
    glm::vec4 focusColor{1.0f, 1.0f, 1.0f, 0.95f};

    bool IsInteractable() const;
    bool IsHovered() const;
    bool IsPressed() const;
    // The event system's selected object: where keys and the pad act.
    bool IsFocused() const;
    // `base` tinted by the current state.
    glm::vec4 Tinted(glm::vec4 base) const;
    // Left (-1) or Right (+1) from the keys or the pad while focused; false when the control takes
    // no steps, so the keys move the focus instead.
    virtual bool Step(int /*sign*/) { return false; }

protected:
    // The focus ring around `rect` while focused; a no-op otherwise.
    void DrawFocus(const DrawContext& ctx, const UIRect& rect) const;
};

} // namespace Engine
