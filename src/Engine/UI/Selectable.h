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

    bool IsInteractable() const;
    bool IsHovered() const;
    bool IsPressed() const;
    // `base` tinted by the current state.
    glm::vec4 Tinted(glm::vec4 base) const;
};

} // namespace Engine
