#pragma once
#include <glm/glm.hpp>

namespace Engine {

class GameObject;

// One pointer's state as the handlers see it. Positions are in screen pixels, y down.
// The mouse is pointer -1; touches are numbered from 0 in the order the fingers went down.
struct PointerEventData {
    int pointerId = -1;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};         // movement since the previous frame
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};   // wheel notches (x horizontal, y vertical; up is positive)
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* pointerCurrentRaycast = nullptr; // the topmost target under the pointer, if any
    GameObject* pointerPress = nullptr;          // the object that took the press
    GameObject* pointerDrag = nullptr;           // the object that takes the drag
};

} // namespace Engine
