#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/UIRect.h"

#include <glm/glm.hpp>

#include <map>
#include <span>
#include <vector>

namespace Engine {


// A pointer target as the canvases drew it: the object and its clipped rectangle in screen pixels.
struct RaycastTarget {
    Ref<GameObject> object;
    UIRect rect;
};

// Turns pointers (the mouse through Dear ImGui's input, touches from the engine's input) into press,
// release, click, drag, scroll and selection events on the interface objects under them.
class EventSystem {
public:
    static EventSystem& Get();

    float dragThreshold = 10.0f; // pixels a press must move before it becomes a drag

    // Runs once per interface frame with the targets of the previous frame, in drawing order
    // (the last one is on top). Takes them by swapping: `targets` comes back with the older list,
    // so the two buffers are reused frame after frame.
    void Process(std::vector<RaycastTarget>& targets);

    GameObject* Raycast(glm::vec2 position) const;
    bool IsPointerOverGameObject(int pointerId = -1) const;
    GameObject* hoveredObject() const; // under the mouse
    bool IsPressed(const GameObject& object) const;
    // Pointers currently known (pressed or hovering), with their latest data.
    std::vector<PointerEventData> pointers() const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);

    // Forgets pointers, targets and selection.
    void Reset();

private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> hit, press, drag;
        bool down = false;
        bool seen = false;
        bool ignored = false; // the press began over an ImGui window
    };

    void UpdatePointer(int id, glm::vec2 position, bool down, glm::vec2 scroll, bool captured);
    void Refresh(PointerState& p);

    std::vector<RaycastTarget> targets_;
    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
    bool mouseSuppressed_ = false;
};

} // namespace Engine
