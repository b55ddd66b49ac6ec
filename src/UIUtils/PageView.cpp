/*
 * Pages through a list by refilling a fixed set of rows. Init builds the rows and stores the
 * callbacks; after that, every move ends in LoadPage, which limits the start index, hides the rows
 * and initializes those that have an item. Update only refreshes the page numbers, and does so
 * once Init has run.
 */
#include "UIUtils/PageView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

#include <algorithm>
#include <string>

namespace UIUtils {

void PageView::Init(Engine::TemplateRef rowTemplate, int itemsCount, ElemConstructor elemConstructor,
                    ElemInitializer elemInitializer) {
    rowTemplate_ = std::move(rowTemplate);
    _itemsCount = std::max(0, itemsCount);
    ElemConstructor_ = std::move(elemConstructor);
    ElemInitializer_ = std::move(elemInitializer);
    Engine::RectTransform* view = viewRect.get();
    const float pitch = Height + Spacing;
    // Rounded down, and each row needs its spacing too: with a pitch of 80, a view 400 high holds
    // 5 rows and one 390 high holds 4.
    pageItemsCount = view && pitch > 0.0f ? static_cast<int>(view->rect().height() / pitch) : 0;
    // Init may run again, so the rows of the previous run are destroyed first.
    for (auto& old : pageItems)
        if (Engine::GameObject* row = old.get()) Engine::Destroy(*row);
    pageItems.clear();
    for (int k = 0; k < pageItemsCount; ++k) {
        Engine::GameObject* row = ElemConstructor_ ? ElemConstructor_() : nullptr;
        if (!row) break;
        row->transform().SetParent(&view->transform(), false);
        // Stacked from the view's top; the row keeps its own horizontal layout.
        if (auto* rt = row->GetComponent<Engine::RectTransform>()) {
            rt->anchorMin.y = rt->anchorMax.y = 0.0f;
            rt->pivot.y = 0.0f;
            rt->anchoredPosition.y = static_cast<float>(k) * pitch;
            rt->sizeDelta.y = Height;
        }
        pageItems.emplace_back(*row);
    }
    // The constructor may have stopped early, so the count is taken from the rows that exist;
    // paging steps by this number.
    pageItemsCount = static_cast<int>(pageItems.size());
    initialized_ = true;
    LoadPage(0);
}

void PageView::SetItemsCount(int count) {
    _itemsCount = std::max(0, count);
    LoadPage(0);
}

Engine::GameObject* PageView::PageItem(int k) const {
    return k >= 0 && k < static_cast<int>(pageItems.size()) ? pageItems[static_cast<std::size_t>(k)].get() : nullptr;
}

void PageView::HideAllItems() {
    for (auto& item : pageItems)
        if (Engine::GameObject* row = item.get()) row->SetActive(false);
}

void PageView::LoadPage(int startIndex) {
    // With 23 items and 5 rows the highest start is 18, which shows items 18 to 22. A list shorter
    // than the page starts at 0.
    _currItemIndex = std::clamp(startIndex, 0, std::max(0, _itemsCount - pageItemsCount));
    HideAllItems();
    // Rows beyond the end of the list stay hidden, and the initializer is not called for them.
    for (int k = 0; k < pageItemsCount && _currItemIndex + k <= _itemsCount - 1; ++k) {
        Engine::GameObject* row = PageItem(k);
        if (!row) continue;
        row->SetActive(true);
        if (ElemInitializer_) ElemInitializer_(*row, _currItemIndex + k);
    }
}

void PageView::MoveToRelative(float t) {
    // At t = 1 this asks for an index one past the last item, which LoadPage pulls back to the
    // last full page.
    LoadPage(static_cast<int>(static_cast<float>(_itemsCount) * t));
}

int PageView::CurrentPageNumber() const { return pageItemsCount > 0 ? _currItemIndex / pageItemsCount : 0; }

int PageView::MinusOffsetPageNumber() const {
    if (pageItemsCount <= 0) return 0;
    const int last = (_itemsCount - 1) / pageItemsCount;
    // An empty list with one row per page makes `last` -1, so the upper bound is raised to 0 to
    // keep the clamp's range valid. A jump back past the start gives 0.
    return std::clamp((_currItemIndex - pageOffset * pageItemsCount) / pageItemsCount, 0, std::max(0, last));
}

int PageView::PlusOffsetPageNumber() const {
    if (pageItemsCount <= 0) return 0;
    const int last = (_itemsCount - 1) / pageItemsCount;
    return std::clamp((_currItemIndex + pageOffset * pageItemsCount) / pageItemsCount, 0, std::max(0, last));
}

void PageView::OnScroll(Engine::PointerEventData& data) {
    if (data.scrollDelta.y > 0) MoveBack();
    else if (data.scrollDelta.y < 0) MoveNext();
}

void PageView::SetNumber(Engine::Text* text, int number) {
    if (!text) return;
    std::string shown = std::to_string(number);
    // Called each frame, so the text is written only when the number has changed.
    if (text->text != shown) text->text = std::move(shown);
}

void PageView::Update() {
    if (!initialized_) return;
    SetNumber(currPageIndexText.get(), CurrentPageNumber());
    SetNumber(page_minusOffsetText.get(), MinusOffsetPageNumber());
    SetNumber(page_plusOffsetText.get(), PlusOffsetPageNumber());
}

} // namespace UIUtils
