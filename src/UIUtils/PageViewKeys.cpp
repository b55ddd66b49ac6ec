/*
 * Links a page view to a screen's focus group and pages it from held keys. Update does nothing
 * until the rows have joined the group, which waits for the view's Init. It then sets the focus
 * when the group becomes active, and handles paging last.
 */
#include "UIUtils/PageViewKeys.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Selectable.h"
#include "UIUtils/PageView.h"

#include <algorithm>

namespace UIUtils {

using Engine::Input;
using Engine::KeyCode;

// Inserts the rows once and returns whether they are in the group; later calls change nothing.
bool PageViewKeys::JoinRows() {
    PageView* view = pageView.get();
    Engine::NavigationGroup* nav = navigation.get();
    if (joined_ || !view || !nav || !view->IsInitiliazed()) return joined_;
    std::vector<Engine::Ref<Engine::Selectable>> rows;
    for (int k = 0; k < view->PageItemsCount(); ++k)
        if (Engine::GameObject* row = view->PageItem(k))
            if (auto* selectable = row->GetComponent<Engine::Selectable>()) rows.emplace_back(selectable);
    // Limited to the valid insert positions: with 3 items, a `rowsAt` of 10 appends the rows.
    const auto at = nav->items.begin() + std::clamp<std::ptrdiff_t>(rowsAt, 0, static_cast<std::ptrdiff_t>(nav->items.size()));
    nav->items.insert(at, rows.begin(), rows.end());
    joined_ = true;
    return true;
}

void PageViewKeys::FocusFirstRow() {
    PageView* view = pageView.get();
    Engine::NavigationGroup* nav = navigation.get();
    if (!view || !nav || !JoinRows()) return;
    Engine::GameObject* first = view->PageItem(0);
    auto* row = first && first->activeInHierarchy() ? first->GetComponent<Engine::Selectable>() : nullptr;
    nav->Focus(row);
    // With no row showing, the focus that resulted is remembered. Update tries again when a row
    // appears, unless the focus has changed by then.
    firstRowPending_ = row == nullptr;
    fallback_ = nav->Focused();
}

int PageViewKeys::HeldPaging() const {
    const bool back = Input::GetKey(KeyCode::PageUp) || Input::GetKey(KeyCode::GamepadLeftShoulder);
    const bool next = Input::GetKey(KeyCode::PageDown) || Input::GetKey(KeyCode::GamepadRightShoulder);
    // Holding both directions cancels out to 0.
    return back == next ? 0 : (next ? 1 : -1);
}

void PageViewKeys::Update() {
    Engine::NavigationGroup* nav = navigation.get();
    PageView* view = pageView.get();
    if (!nav || !view || !JoinRows()) return;
    const bool active = Engine::NavigationGroup::Active() == nav;
    if (active && !wasActive_) FocusFirstRow(); // each time the screen opens
    wasActive_ = active;
    if (active && firstRowPending_) {
        Engine::GameObject* first = view->PageItem(0);
        if (nav->Focused() != fallback_.get()) firstRowPending_ = false; // the player moved on
        else if (first && first->activeInHierarchy()) FocusFirstRow();
    }
    if (!active || Engine::NavigationGroup::TextInputFocused()) {
        // Forgetting the held direction makes a key that is still down count as a new press once
        // paging is allowed again.
        held_ = 0;
        return;
    }
    const int paging = HeldPaging();
    const double now = Engine::Time::unscaledTime();
    int act = 0;
    // A change of direction pages at once, then waits for the longer delay. With the defaults, a
    // key held from 0 s pages at about 0, 0.4 and 0.52 s, depending on frame times. Unscaled time
    // keeps this independent of the game's time scale.
    if (paging != held_) {
        held_ = paging;
        nextRepeat_ = now + repeatDelay;
        act = paging;
    } else if (paging != 0 && now >= nextRepeat_) {
        nextRepeat_ = now + repeatInterval;
        act = paging;
    }
    if (act > 0) view->MoveNext();
    else if (act < 0) view->MoveBack();
}

} // namespace UIUtils
