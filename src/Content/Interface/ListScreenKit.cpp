/*
 * Builds the parts that paged list screens share and joins their controls into one focus order.
 * The row root and its columns go into a row template, while the list area goes into the screen
 * and carries the page view. Row and page view take their height from the same constant, so they
 * stay in step.
 */
#include "Content/Interface/ListScreenKit.h"

#include "Content/Interface/InterfaceKit.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/NavigationGroup.h"
#include "UIUtils/PageView.h"
#include "UIUtils/PageViewKeys.h"

namespace Korvane::Content {

using K = InterfaceKit;

Engine::Button& ListScreenKit::RowRoot(Engine::GameObject& root) {
    auto& rt = root.AddComponent<Engine::RectTransform>();
    // With y running downwards, anchors and pivot at y 0 pin the row to the top edge; the zero in
    // sizeDelta adds nothing to the parent's full width.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 0};
    rt.pivot = {0.5f, 0};
    rt.sizeDelta = {0, kRowHeight};
    auto& button = root.AddComponent<Engine::Button>();
    button.color = K::kGlass;
    button.style = {K::kBorder, 1.0f, 14.0f};
    return button;
}

Engine::RectTransform& ListScreenKit::Column(Engine::GameObject& row, const std::string& name, float x0, float x1) {
    auto& rt = *K::Fill(row, name).GetComponent<Engine::RectTransform>();
    rt.anchorMin = {x0, 0};
    rt.anchorMax = {x1, 1};
    return rt;
}

UIUtils::PageView& ListScreenKit::ListArea(Engine::GameObject& root) {
    auto& list = K::Fill(root, "List");
    auto& rect = *list.GetComponent<Engine::RectTransform>();
    // On a panel of 980 x 800 the insets leave 916 x 480, room for six rows: 6 * 68 + 5 * 8 = 448.
    rect.Stretch({32, 148, 32, 172});
    auto& pageView = list.AddComponent<UIUtils::PageView>();
    pageView.Height = kRowHeight;
    pageView.Spacing = kRowSpacing;
    pageView.viewRect = &rect;
    return pageView;
}

void ListNavigation(Engine::GameObject& holder, Engine::NavigationGroup& nav, UIUtils::PageView& pageView,
                    const ListScreenParts& parts, std::initializer_list<Engine::Selectable*> after) {
    nav.items.assign(parts.above.begin(), parts.above.end());
    nav.items.insert(nav.items.end(), parts.below.begin(), parts.below.end());
    nav.items.insert(nav.items.end(), after.begin(), after.end());
    auto& keys = holder.AddComponent<UIUtils::PageViewKeys>();
    keys.pageView = &pageView;
    keys.navigation = &nav;
    // Rows belong right after the controls above them, so with two of those rowsAt is 2.
    keys.rowsAt = static_cast<int>(parts.above.size());
}

} // namespace Korvane::Content
