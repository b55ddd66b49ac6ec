/*
 * Moves keyboard and game-pad focus among one screen's controls; the focus itself is the event
 * system's selected object. Enabled groups sit in a shared list and only the last one acts. Its
 * Update follows a pointer press, restores a lost focus, then turns the held direction and the
 * submit and back keys into calls to Step, Submit or onBack. A frame number shared by the groups
 * marks the keys as used, so a group enabled by a key press does not act on that press too.
 */
#include "Engine/UI/NavigationGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Toggle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <imgui.h>

namespace Engine {
namespace {

// Holds plain pointers and owns nothing, so a group must be taken out before it goes away;
// OnDisable and OnDestroy both do this.
std::vector<NavigationGroup*>& Enabled() {
    static std::vector<NavigationGroup*> groups;
    return groups;
}

// True for the ancestor itself as well as anything below it; a null object is within nothing.
bool Within(const GameObject* object, const GameObject& ancestor) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

constexpr float kStickThreshold = 0.5f;

// A key acts once: when it moves to another screen, that screen's group must not act on it too.
std::int64_t& LastActionFrame() {
    static std::int64_t frame = -1;
    return frame;
}

} // namespace

NavigationGroup* NavigationGroup::Active() { return Enabled().empty() ? nullptr : Enabled().back(); }

bool NavigationGroup::TextInputFocused() {
    // An InputField counts from the moment it is selected, while its ImGui box takes the keys only
    // a little later. The second check covers other ImGui text boxes.
    if (auto* selected = EventSystem::Get().currentSelectedGameObject())
        if (auto* field = selected->GetComponent<InputField>(); field && field->isFocused()) return true;
    return ImGui::GetCurrentContext() && ImGui::GetIO().WantTextInput;
}

void NavigationGroup::ConsumeKeysThisFrame() { LastActionFrame() = Time::frameCount(); }

bool NavigationGroup::CanFocus(const Selectable& item) {
    if (item.destroyed() || !item.enabled() || !item.gameObject().activeInHierarchy() || !item.IsInteractable()) return false;
    // Scaled (nearly) away: not there for the player.
    for (const Transform* t = &item.transform(); t; t = t->parent())
        if (std::min(t->localScale().x, t->localScale().y) < 0.05f) return false;
    return true;
}

void NavigationGroup::OnEnable() {
    auto& groups = Enabled();
    // Erasing first keeps the group in the list once and moves it to the end, where Active looks.
    std::erase(groups, this);
    groups.push_back(this);
    held_ = HeldDirection(); // a key still held from the screen before does not act here
    Focus(nullptr);          // a screen opens on its first choice
}

void NavigationGroup::OnDisable() { std::erase(Enabled(), this); }

void NavigationGroup::OnDestroy() { std::erase(Enabled(), this); }

Selectable* NavigationGroup::Focused() const {
    GameObject* selected = EventSystem::Get().currentSelectedGameObject();
    // Null when the selection is empty or belongs to something outside this group.
    for (const auto& item : items)
        if (Selectable* s = item.get(); s && &s->gameObject() == selected) return s;
    return nullptr;
}

void NavigationGroup::Focus(Selectable* item) {
    if (!item || !CanFocus(*item)) {
        item = nullptr;
        for (const auto& candidate : items)
            if (Selectable* s = candidate.get(); s && CanFocus(*s)) {
                item = s;
                break;
            }
    }
    // Remembered so that Update can give the focus back when the selection is lost, for example
    // after a press on empty space cleared it.
    lastFocused_ = item;
    EventSystem::Get().SetSelectedGameObject(item ? &item->gameObject() : nullptr);
}

void NavigationGroup::MoveFocus(int step) {
    // Only items that can take the focus are listed, so a step skips hidden and disabled ones
    // without counting them.
    std::vector<Selectable*> focusable;
    for (const auto& item : items)
        if (Selectable* s = item.get(); s && CanFocus(*s)) focusable.push_back(s);
    if (focusable.empty()) return;
    auto at = std::find(focusable.begin(), focusable.end(), Focused());
    if (at == focusable.end()) {
        Focus(nullptr);
        return;
    }
    // Stops at the ends without wrapping: with four items, a step of 1 from index 3 gives 4,
    // clamped back to 3.
    const auto index = std::clamp<std::ptrdiff_t>(at - focusable.begin() + step, 0,
                                                  static_cast<std::ptrdiff_t>(focusable.size()) - 1);
    Focus(focusable[static_cast<std::size_t>(index)]);
}

void NavigationGroup::Submit() {
    Selectable* focused = Focused();
    if (!focused || !focused->IsInteractable()) return;
    // Buttons and toggles respond; for other controls a submit does nothing.
    if (auto* button = dynamic_cast<Button*>(focused)) button->Press();
    else if (auto* toggle = dynamic_cast<Toggle*>(focused)) toggle->SetIsOn(!toggle->isOn());
}

NavigationGroup::Direction NavigationGroup::HeldDirection() const {
    float x = Input::GetAxisRaw("Horizontal");
    float y = Input::GetAxisRaw("Vertical");
    const auto held = [](KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b) ? 1.0f : 0.0f; };
    // The axes cannot tell a letter from an arrow or the stick, so while one of the four letters
    // is held the direction is rebuilt from the arrows and d-pad alone. Opposite keys cancel to
    // zero.
    if (lettersAreText && (Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::S) ||
                           Input::GetKey(KeyCode::D))) {
        x = held(KeyCode::RightArrow, KeyCode::GamepadDpadRight) - held(KeyCode::LeftArrow, KeyCode::GamepadDpadLeft);
        y = held(KeyCode::UpArrow, KeyCode::GamepadDpadUp) - held(KeyCode::DownArrow, KeyCode::GamepadDpadDown);
    }
    // The stronger axis wins and a tie goes to horizontal: (0.6, 0.8) is Up, (0.6, 0.6) is Right.
    // When horizontal is stronger but under the threshold, vertical is under it too and the result
    // is None.
    if (std::abs(x) >= std::abs(y)) {
        if (x <= -kStickThreshold) return Direction::Left;
        if (x >= kStickThreshold) return Direction::Right;
    }
    if (y >= kStickThreshold) return Direction::Up;
    if (y <= -kStickThreshold) return Direction::Down;
    return Direction::None;
}

void NavigationGroup::Step(Direction direction) {
    Selectable* focused = Focused();
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    const int sign = direction == Direction::Left || direction == Direction::Up ? -1 : 1;
    // The focused control has the first claim on left and right, then the screen's onLeft or
    // onRight; only when neither takes it does the focus move, left going back like up.
    if (horizontal && focused && focused->IsInteractable() && focused->Step(sign)) return;
    if (horizontal) {
        Event<>& handler = direction == Direction::Left ? onLeft : onRight;
        if (handler.HandlerCount() > 0) {
            handler.Invoke();
            return;
        }
    }
    MoveFocus(sign);
}

void NavigationGroup::FollowPointerPress() {
    if (!Input::GetMouseButtonDown(0)) return;
    const GameObject* hovered = EventSystem::Get().hoveredObject();
    // The object hit may be a child of a control, such as its label, so ancestors count. A press
    // outside the items leaves the focus alone here.
    for (const auto& item : items)
        if (Selectable* s = item.get(); s && CanFocus(*s) && Within(hovered, s->gameObject())) {
            Focus(s);
            return;
        }
}

void NavigationGroup::Update() {
    if (Active() != this || TextInputFocused() || LastActionFrame() == Time::frameCount()) {
        // Forgets the direction, so one still held when the group acts again counts as newly
        // pressed.
        held_ = Direction::None;
        return;
    }
    FollowPointerPress();
    // The focused control went away (hidden, bought, disabled): the screen's first choice takes it.
    if (Selectable* focused = Focused(); focused && CanFocus(*focused)) lastFocused_ = focused;
    else Focus(lastFocused_.get());

    const Direction direction = HeldDirection();
    // Unscaled, so repeats keep their pace when game time is slowed or stopped.
    const double now = Time::unscaledTime();
    Direction act = Direction::None;
    // A new direction acts at once, then waits repeatDelay before repeating every repeatInterval.
    // With the defaults, one pressed at 10.0 s acts again at about 10.4, 10.52 and 10.64, each on
    // the first frame at or after its time. Letting go changes the direction to None, which does
    // nothing.
    if (direction != held_) {
        held_ = direction;
        nextRepeat_ = now + repeatDelay;
        act = direction;
    } else if (direction != Direction::None && now >= nextRepeat_) {
        nextRepeat_ = now + repeatInterval;
        act = direction;
    }
    const bool submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::GamepadSouth);
    const bool back = Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::GamepadEast);
    if (act == Direction::None && !submit && !back) return;
    // Marked before any handler runs, because a handler may enable another group whose Update
    // still comes in this frame.
    LastActionFrame() = Time::frameCount();
    if (act != Direction::None) Step(act);
    // Comes after the step, so a submit in the same frame presses the newly focused control. With
    // both keys down, submit wins over back.
    if (submit) Submit();
    else if (back) onBack.Invoke();
}

} // namespace Engine
