#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Templates.h"
#include "Engine/UI/EventHandlers.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
class Text;
} // namespace Engine

namespace UIUtils {

// Shows a long list a page at a time through a fixed set of reusable rows: as many rows as fit the
// view's height. The last page is always full when the list holds a page: it starts at
// ItemsCount - rows per page, not at a multiple of the page size. The mouse wheel over the rows pages.
class PageView : public Engine::Component, public Engine::IScrollHandler {
public:
    using ElemConstructor = std::function<Engine::GameObject*()>;
    using ElemInitializer = std::function<void(Engine::GameObject& row, int index)>;

    float Height = 72.0f;  // a row's height
    float Spacing = 8.0f;  // the gap below each row
    Engine::Ref<Engine::RectTransform> viewRect; // holds the rows, stacked from its top
    Engine::Ref<Engine::Text> currPageIndexText;
    Engine::Ref<Engine::Text> page_minusOffsetText;
    Engine::Ref<Engine::Text> page_plusOffsetText;
    int pageOffset = 20; // pages a jump button moves

    bool IsInitiliazed() const { return initialized_; }
    const Engine::TemplateRef& RowTemplate() const { return rowTemplate_; }
    int ItemsCount() const { return _itemsCount; }
    // Also loads the first page.
    void SetItemsCount(int count);
    int CurrItemIndex() const { return _currItemIndex; }
    int PageItemsCount() const { return pageItemsCount; }
    // Row `k` of the page (shown or hidden), nothing past the rows.
    Engine::GameObject* PageItem(int k) const;

    void Init(Engine::TemplateRef rowTemplate, int itemsCount, ElemConstructor elemConstructor,
              ElemInitializer elemInitializer);
    void LoadPage(int startIndex);
    void MoveTo(int index) { LoadPage(index); }
    void MoveNext() { LoadPage(_currItemIndex + pageItemsCount); }
    void MoveBack() { LoadPage(_currItemIndex - pageItemsCount); }
    void MoveTo_plusOffset() { LoadPage(_currItemIndex + pageOffset * pageItemsCount); }
    void MoveTo_minusOffset() { LoadPage(_currItemIndex - pageOffset * pageItemsCount); }
    // `t` in 0..1 of the list (a slider).
    void MoveToRelative(float t);
    void HideAllItems();

    // The page numbers shown (the first page is 0).
    int CurrentPageNumber() const;
    int MinusOffsetPageNumber() const;
    int PlusOffsetPageNumber() const;

    void Update() override;
    void OnScroll(Engine::PointerEventData& data) override;

private:
    static void SetNumber(Engine::Text* text, int number);

    bool initialized_ = false;
    Engine::TemplateRef rowTemplate_;
    int _itemsCount = 0;
    int _currItemIndex = 0;
    int pageItemsCount = 0;
    std::vector<Engine::Ref<Engine::GameObject>> pageItems;
    ElemConstructor ElemConstructor_;
    ElemInitializer ElemInitializer_;
};

} // namespace UIUtils
