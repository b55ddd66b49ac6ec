#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyCode.h"

namespace Engine {
class NavigationGroup;
class Selectable;
} // namespace Engine

namespace UIUtils {

class PageView;

// Keys for a page view on a screen with keyboard and pad focus: its rows join the screen's focus
// order at `rowsAt`, the screen opens with the focus on the first row, and PageUp/PageDown (the
// pad's shoulders) page the list, repeating while held.
class PageViewKeys : public Engine::Component {
public:
    Engine::Ref<PageView> pageView;
    Engine::Ref<Engine::NavigationGroup> navigation;
    int rowsAt = 0; // where the rows go among the navigation's items
    float repeatDelay = 0.4f;
    float repeatInterval = 0.12f;

    // The first shown row takes the focus.
    void FocusFirstRow();
    void Update() override;

private:
    bool JoinRows();
    int HeldPaging() const;

    bool joined_ = false;
    bool firstRowPending_ = false; // the screen opened on an empty list: the first row that shows takes the focus
    Engine::Ref<Engine::Selectable> fallback_; // where the focus went meanwhile
    bool wasActive_ = false;
    int held_ = 0;
    double nextRepeat_ = 0;
};

} // namespace UIUtils
