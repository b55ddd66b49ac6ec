/*
 * Turns each pointer's position and button into handler calls on the object under it. Process
 * takes the new targets, then passes the mouse and each touch to UpdatePointer, which hit-tests
 * with Raycast and compares the button with the stored state to tell press, hold and release
 * apart. Handlers may change or destroy objects while this runs, so the state keeps Refs,
 * HandlerOn checks an object before each use, and Refresh writes the Refs into the event data
 * again between calls.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventHandlers.h"

#include <algorithm>
#include <imgui.h>

namespace Engine {
namespace {

// Same value as the default argument of IsPointerOverGameObject, so a call without an id asks
// about the mouse. Touches share the map under their own ids, so none of them may be -1.
constexpr int kMousePointer = -1;

// The first live, enabled component that implements H. Null, destroyed and inactive objects give
// null, so callers can pass a Ref's get() straight in.
template <class H>
H* HandlerOn(GameObject* go) {
    if (!go || go->destroyed() || !go->activeInHierarchy()) return nullptr;
    for (auto& c : go->components())
        if (!c->destroyed() && c->enabled())
            if (auto* h = dynamic_cast<H*>(c.get())) return h;
    return nullptr;
}

// The first object from `go` up through its parents with a handler of kind H.
template <class H>
GameObject* FindHandlerObject(GameObject* go) {
    // An object without a usable handler is passed over and the search goes on with its parent, so
    // a hit on a label can reach the button around it.
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (HandlerOn<H>(&t->gameObject())) return &t->gameObject();
    return nullptr;
}

} // namespace

EventSystem& EventSystem::Get() {
    static EventSystem system;
    return system;
}

// Handlers are not told: no OnDeselect, OnPointerUp or OnEndDrag runs for what is dropped here.
void EventSystem::Reset() {
    targets_.clear();
    pointers_.clear();
    selected_.reset();
    mouseSuppressed_ = false;
}

GameObject* EventSystem::Raycast(glm::vec2 position) const {
    // Backwards, because the target drawn last is on top. A target whose object has gone or become
    // inactive since it was drawn lets the one below be hit.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        GameObject* go = it->object.get();
        if (go && go->activeInHierarchy() && it->rect.Contains(position)) return go;
    }
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    // Stored before the handlers run, so a handler that asks for the selection sees the new one.
    selected_ = object;
    if (auto* h = HandlerOn<IDeselectHandler>(old)) h->OnDeselect();
    if (auto* h = HandlerOn<ISelectHandler>(object)) h->OnSelect();
}

void EventSystem::Process(std::vector<RaycastTarget>& targets) {
    targets_.swap(targets);
    const int touches = Input::touchCount();
    // SDL also reports touches as mouse events; while fingers are down the mouse is theirs.
    if (touches > 0) mouseSuppressed_ = true;
    if (ImGui::GetCurrentContext()) {
        const ImGuiIO& io = ImGui::GetIO();
        // The mouse stays suppressed after the last finger lifts until its button reads up, so a
        // press that came from a touch does not start again as a mouse press.
        if (mouseSuppressed_ && touches == 0 && !io.MouseDown[0]) mouseSuppressed_ = false;
        // ImGui gives -FLT_MAX as the position when there is no mouse. A mouse already known is
        // then updated at its last position, so the release of its button is still noticed.
        const bool known = io.MousePos.x > -FLT_MAX / 2 && io.MousePos.y > -FLT_MAX / 2;
        if (!mouseSuppressed_ && (known || pointers_.count(kMousePointer)))
            UpdatePointer(kMousePointer, known ? glm::vec2(io.MousePos.x, io.MousePos.y) : pointers_[kMousePointer].data.position,
                          io.MouseDown[0], {io.MouseWheelH, io.MouseWheel}, io.WantCaptureMouse);
    }
    for (int i = 0; i < touches; ++i) {
        const Engine::Pointer& t = Input::GetTouch(i);
        // An ended touch is passed as not down, which delivers its release before the clean-up
        // below removes the pointer.
        UpdatePointer(t.id, t.position, t.phase != TouchPhase::Ended, glm::vec2(0.0f), false);
    }
    // A finger gone (or lifted this frame, its release delivered) takes its pointer with it.
    std::erase_if(pointers_, [touches](const auto& entry) {
        if (entry.first == kMousePointer) return false;
        for (int i = 0; i < touches; ++i)
            if (Input::GetTouch(i).id == entry.first) return Input::GetTouch(i).phase == TouchPhase::Ended;
        return true;
    });
}

void EventSystem::Refresh(PointerState& p) {
    p.data.pointerCurrentRaycast = p.hit.get();
    p.data.pointerPress = p.press.get();
    p.data.pointerDrag = p.drag.get();
}

// `down` against p.down picks the case: newly down is a press, down in both a hold, newly up a
// release. Up in both only updates the hit and scrolls.
void EventSystem::UpdatePointer(int id, glm::vec2 position, bool down, glm::vec2 scroll, bool captured) {
    PointerState& p = pointers_[id];
    PointerEventData& d = p.data;
    d.pointerId = id;
    // A new pointer has no earlier position to measure from, so its first delta is zero.
    d.delta = p.seen ? position - d.position : glm::vec2(0.0f);
    d.position = position;
    p.seen = true;
    p.hit = captured ? nullptr : Raycast(position);
    Refresh(p);

    if (scroll != glm::vec2(0.0f))
        if (GameObject* target = FindHandlerObject<IScrollHandler>(p.hit.get())) {
            // Set only around the call, so the other events of this pointer carry no scroll.
            d.scrollDelta = scroll;
            HandlerOn<IScrollHandler>(target)->OnScroll(d);
            d.scrollDelta = glm::vec2(0.0f);
        }

    if (down && !p.down) {
        p.down = true;
        // The press is still recorded as down, so moving off the ImGui window with the button held
        // does not look like a new press; it stays ignored up to its release.
        p.ignored = captured;
        if (p.ignored) return;
        d.pressPosition = position;
        d.delta = glm::vec2(0.0f);
        d.dragging = false;
        d.eligibleForClick = true;
        // Selection changes before the press is delivered, so a text field being edited raises
        // onEndEdit before the pressed object acts.
        SetSelectedGameObject(FindHandlerObject<ISelectHandler>(p.hit.get()));
        GameObject* downObject = FindHandlerObject<IPointerDownHandler>(p.hit.get());
        p.press = downObject ? downObject : FindHandlerObject<IPointerClickHandler>(p.hit.get());
        // Looked up apart from the press: a button in a scrolling list can take the press while
        // the list takes the drag.
        p.drag = FindHandlerObject<IDragHandler>(p.hit.get());
        Refresh(p);
        if (auto* h = HandlerOn<IPointerDownHandler>(downObject)) h->OnPointerDown(d);
        return;
    }
    if (down && p.down) {
        if (p.ignored) return;
        // Measured from where the press began, not from the last frame. With the default threshold
        // of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 pixels away.
        if (p.drag && !d.dragging && glm::distance(position, d.pressPosition) >= dragThreshold) {
            d.dragging = true;
            if (p.drag != p.press) d.eligibleForClick = false; // a drag of a parent (a scroll) cancels the click
            if (auto* h = HandlerOn<IBeginDragHandler>(p.drag.get())) h->OnBeginDrag(d);
            Refresh(p);
        }
        if (d.dragging && d.delta != glm::vec2(0.0f))
            if (auto* h = HandlerOn<IDragHandler>(p.drag.get())) h->OnDrag(d);
        return;
    }
    if (!down && p.down) {
        p.down = false;
        if (p.ignored) {
            p.ignored = false;
            return;
        }
        // Goes to the object that took the press, wherever the pointer is now.
        if (auto* h = HandlerOn<IPointerUpHandler>(p.press.get())) h->OnPointerUp(d);
        Refresh(p);
        // A click needs the release to find the same object that took the press, so letting go
        // elsewhere cancels it.
        GameObject* clickObject = FindHandlerObject<IPointerClickHandler>(p.hit.get());
        if (d.eligibleForClick && clickObject && clickObject == p.press.get())
            HandlerOn<IPointerClickHandler>(clickObject)->OnPointerClick(d);
        Refresh(p);
        if (d.dragging)
            if (auto* h = HandlerOn<IEndDragHandler>(p.drag.get())) h->OnEndDrag(d);
        // Cleared only after the release, click and end-of-drag handlers, which can still read the
        // drag state from the data.
        d.dragging = false;
        d.eligibleForClick = false;
        p.press.reset();
        p.drag.reset();
        Refresh(p);
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.hit.get() != nullptr;
}

GameObject* EventSystem::hoveredObject() const {
    auto it = pointers_.find(kMousePointer);
    return it == pointers_.end() ? nullptr : it->second.hit.get();
}

bool EventSystem::IsPressed(const GameObject& object) const {
    // Stays true when the pointer slides off the object with the button held, since p.press
    // changes only on press and release.
    for (const auto& [id, p] : pointers_)
        if (p.down && !p.ignored && p.press.get() == &object) return true;
    return false;
}

std::vector<PointerEventData> EventSystem::pointers() const {
    std::vector<PointerEventData> out;
    for (const auto& [id, p] : pointers_) {
        // The copy's objects are read from the Refs again, as they may have gone since the last
        // Refresh.
        PointerEventData d = p.data;
        d.pointerCurrentRaycast = p.hit.get();
        d.pointerPress = p.press.get();
        d.pointerDrag = p.drag.get();
        out.push_back(d);
    }
    return out;
}

} // namespace Engine
