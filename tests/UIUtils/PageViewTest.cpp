/*
 * Checks a paged list that shows a long list through a few reused rows. The fixture builds a view
 * with its page labels and hands it two callbacks, one that creates a row and one that fills it
 * for an entry. The tests then move by page, by jump, by index or by fraction, and compare the
 * visible entries at once and the labels after a frame.
 */
#include "UIUtils/PageView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using UIUtils::PageView;

// A page view of five rows (400 units high, rows of 72 + 8) over `count` entries; each row's text is
// its entry's index.
class PageViews : public TestSupport::WorldFixture {
protected:
    // The rectangle gets its size before Init, because the number of rows follows from it: 400 /
    // (72 + 8) = 5.
    PageView& Make(int count) {
        auto& canvas = Engine::World::Get().CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        auto& view = Engine::World::Get().CreateObject("View");
        view.transform().SetParent(&canvas.transform(), false);
        view.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {800, 400});
        auto& pageView = view.AddComponent<PageView>();
        pageView.viewRect = view.GetComponent<Engine::RectTransform>();
        // Goes through the addresses of the three fields, so each is set to its own new text for
        // the tests to read.
        for (auto* text : {&pageNumber, &minus, &plus}) *text = &view.AddComponent<Engine::Text>();
        pageView.currPageIndexText = pageNumber;
        pageView.page_minusOffsetText = minus;
        pageView.page_plusOffsetText = plus;
        // Counted in pages: with five rows a jump moves 10 entries.
        pageView.pageOffset = 2;
        pageView.Init(
            {"row"}, count,
            [] {
                auto& row = Engine::World::Get().CreateObject("Row");
                row.AddComponent<Engine::RectTransform>();
                row.AddComponent<Engine::Text>();
                return &row;
            },
            [](Engine::GameObject& row, int index) { row.GetComponent<Engine::Text>()->text = std::to_string(index); });
        return pageView;
    }
    // The entries the visible rows show, top to bottom.
    static std::vector<int> Shown(const PageView& view) {
        // Hidden rows are left out, so a short list gives fewer numbers. Each active row must have
        // been filled, since its text is parsed as a number.
        std::vector<int> shown;
        for (int k = 0; k < view.PageItemsCount(); ++k)
            if (auto* row = view.PageItem(k); row && row->activeSelf())
                shown.push_back(std::stoi(row->GetComponent<Engine::Text>()->text));
        return shown;
    }
    // Both ends are included, so Range(0, 4) has five entries.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i <= to; ++i) r.push_back(i);
        return r;
    }
    Engine::Text *pageNumber = nullptr, *minus = nullptr, *plus = nullptr;
};

TEST_F(PageViews, TheLastPageIsAlwaysFull) {
    PageView& view = Make(12);
    ASSERT_EQ(view.PageItemsCount(), 5);
    ASSERT_EQ(view.PageItem(1)->GetComponent<Engine::RectTransform>()->rect().position.y -
                  view.PageItem(0)->GetComponent<Engine::RectTransform>()->rect().position.y,
              80.0f); // stacked a row's height and spacing apart
    EXPECT_EQ(Shown(view), Range(0, 4));
    // The labels are written during a frame, while the rows change with the move itself.
    Frames(1);
    EXPECT_EQ(pageNumber->text, "0");
    view.MoveNext();
    EXPECT_EQ(Shown(view), Range(5, 9));
    Frames(1);
    EXPECT_EQ(pageNumber->text, "1");
    view.MoveNext();
    EXPECT_EQ(Shown(view), Range(7, 11)); // full, not 10-11 alone
    Frames(1);
    // The number is the top entry divided by the page size, rounded down: 7 / 5 = 1, the same as
    // for entry 5.
    EXPECT_EQ(pageNumber->text, "1");
    view.MoveBack();
    EXPECT_EQ(Shown(view), Range(2, 6));
    view.MoveToRelative(1);
    EXPECT_EQ(Shown(view), Range(7, 11));
    // Halfway through 12 entries is entry 6, while the fraction 1 is held at the last full page,
    // 12 - 5 = 7.
    view.MoveToRelative(0.5f);
    EXPECT_EQ(Shown(view), Range(6, 10));
    view.MoveToRelative(0);
    EXPECT_EQ(Shown(view), Range(0, 4));
}

TEST_F(PageViews, JumpsAndTheirPageNumbersStayInTheList) {
    PageView& view = Make(100); // pages 0..19, jumps of two pages
    Frames(1);
    EXPECT_EQ(minus->text, "0");
    EXPECT_EQ(plus->text, "2");
    view.MoveTo_plusOffset();
    EXPECT_EQ(view.CurrItemIndex(), 10);
    view.MoveTo(93);
    EXPECT_EQ(view.CurrItemIndex(), 93);
    Frames(1);
    // Entry 93 lies on page 93 / 5 = 18, so the jumps lead to 16 and to 20, which is past the end.
    EXPECT_EQ(pageNumber->text, "18");
    EXPECT_EQ(minus->text, "16");
    EXPECT_EQ(plus->text, "19"); // clamped to the last page
    view.MoveTo_plusOffset();
    // 93 + 10 would be 103, so it stops at 100 - 5 = 95; three jumps back then give 95 - 30 = 65.
    EXPECT_EQ(view.CurrItemIndex(), 95);
    view.MoveTo_minusOffset();
    view.MoveTo_minusOffset();
    view.MoveTo_minusOffset();
    EXPECT_EQ(view.CurrItemIndex(), 65);
}

TEST_F(PageViews, ShortAndEmptyListsShowWhatThereIs) {
    PageView& view = Make(3);
    EXPECT_EQ(Shown(view), Range(0, 2));
    view.MoveNext();
    // Three entries fit on one page, so there is nowhere to move and the top stays at 0.
    EXPECT_EQ(Shown(view), Range(0, 2));
    view.SetItemsCount(0);
    EXPECT_TRUE(Shown(view).empty());
    // On an empty list even a move to the end must leave all page numbers at 0 and never below.
    view.MoveToRelative(1);
    Frames(1);
    EXPECT_EQ(pageNumber->text, "0");
    EXPECT_EQ(plus->text, "0");
    EXPECT_EQ(minus->text, "0");
}

} // namespace
