#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

class Selectable;

// Keyboard and game-pad focus for one screen of controls. Up/Down (W/S, d-pad, left stick) move
// the focus through `items` in order; Left/Right raise onLeft/onRight when the screen takes them,
// else they move the focus too; on a focused control that takes steps (slider, drop-down, switch, stepper) they step its value. Enter (pad A) presses the
// focused control, Escape (pad B) raises onBack. The focus is the event system's selected object,
// so it shows on the control and a pointer press on an item moves it there. Only the most recently
// enabled group reads the keys; a held direction repeats. Enabling a group focuses its first item
// that can take the focus; when the focused item goes away (hidden, disabled) the first one
// takes it again. Nothing is read while a text box has the keyboard.
class NavigationGroup : public Component {
public:
    std::vector<Ref<Selectable>> items;
    Event<> onLeft;
    Event<> onRight;
    Event<> onBack;
    float repeatDelay = 0.4f;     // seconds a direction is held before it repeats
    float repeatInterval = 0.12f; // seconds between repeats
    // A screen that takes typing: W, A, S and D are letters there, so only the arrows, the d-pad
    // and the stick move the focus.
    bool lettersAreText = false;

    // Focuses `item`, or the first item that can take the focus when it is null or cannot.
    void Focus(Selectable* item = nullptr);
    Selectable* Focused() const;
    // Moves the focus by `step` items among those that can take it, stopping at the ends.
    void MoveFocus(int step);
    // Presses the focused control.
    void Submit();

    // The group that reads the keys now, if any.
    static NavigationGroup* Active();
    // A text field is being edited: keys belong to it.
    static bool TextInputFocused();
    // The keys of this frame have been acted on elsewhere (a key that opened this screen, say):
    // no group acts on them again.
    static void ConsumeKeysThisFrame();
    // Active, enabled, interactable and not scaled away.
    static bool CanFocus(const Selectable& item);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    enum class Direction { None, Left, Right, Up, Down };
    Direction HeldDirection() const;
    void Step(Direction direction);
    void FollowPointerPress();

    Direction held_ = Direction::None;
    double nextRepeat_ = 0;
    Ref<Selectable> lastFocused_;
};

} // namespace Engine
