/*
 * Drives the widgets with simulated mouse and touch input and checks the values, events and
 * vertices that come out. An interaction test adds a control to the fixture's canvas, subscribes a
 * counter or list to its event, and runs a frame before the first press. Presses and releases then
 * go in as single frames, which the event system turns into calls on the control. The fixture's
 * scale is 1, so the coordinates are both canvas units and pixels.
 */
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Engine;

class Widgets : public TestSupport::UIFixture {};

TEST_F(Widgets, CanvasGroupOpacitiesMultiplyDownTheTree) {
    auto& outer = Panel("outer", {0, 0}, {400, 400});
    auto& middle = Panel("middle", {0, 0}, {200, 200}, &outer);
    auto& leaf = Panel("leaf", {0, 0}, {100, 100}, &middle);
    auto& a = outer.AddComponent<CanvasGroup>();
    auto& b = middle.AddComponent<CanvasGroup>();
    struct Case {
        float outer, middle;
        bool middleEnabled;
        // Opacity is the product over the object's ancestors: 0.5 * 0.5 = 0.25. A disabled group
        // is left out, so the last case keeps the outer 0.8.
        float want;
    } cases[] = {{1, 1, true, 1}, {0.5f, 0.5f, true, 0.25f}, {0.8f, 0, true, 0}, {0.8f, 0.1f, false, 0.8f}};
    for (const Case& c : cases) {
        a.alpha = c.outer;
        b.alpha = c.middle;
        b.SetEnabled(c.middleEnabled);
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), c.want);
    }
    b.SetEnabled(true);
    b.interactable = false;
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leaf));
    // The block works downwards only: the group above the one switched off stays interactive.
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(outer));
}

TEST_F(Widgets, FadedGroupDrawsNothingAndItsColourCarriesTheOpacity) {
    auto& go = Panel("panel", {0, 0}, {400, 400});
    auto& image = go.AddComponent<Image>();
    image.color = {1, 1, 1, 1};
    auto& group = go.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    Frames(1);
    // Fatal on failure, because the next line reads the first vertex.
    ASSERT_GT(TestSupport::HeadlessGui::BackgroundVertices(), 0);
    const ImDrawVert& v = ImGui::GetBackgroundDrawList()->VtxBuffer[0];
    // The opacity sits in one byte of the packed vertex colour; half of 255 may round to 127 or
    // 128.
    EXPECT_NEAR(static_cast<float>((v.col >> IM_COL32_A_SHIFT) & 0xFF), 127.5f, 1.0f);
    group.alpha = 0;
    Frames(1);
    EXPECT_EQ(TestSupport::HeadlessGui::BackgroundVertices(), 0);
}

// A half rounds up, so 2.5 gives 3, and ends given in reverse (10 to 0) still form a range.
// Rounding must not leave the range either: 2.6 would become 3, above the limit of 2.7, so the
// result is the whole number 2.
TEST_F(Widgets, SliderKeepsWholeStepsInsideItsRange) {
    struct Case {
        float value, lo, hi;
        bool whole;
        float want;
    } cases[] = {
        {2.4f, 0, 10, true, 2},   {2.5f, 0, 10, true, 3},  {-3, 0, 10, true, 0},      {12, 0, 10, true, 10},
        {7.6f, 10, 0, true, 8},   {0.37f, 0, 1, false, 0.37f}, {5, 1, 3, false, 3}, {2.6f, 0.5f, 2.7f, true, 2},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Slider::Constrain(c.value, c.lo, c.hi, c.whole), c.want) << c.value;
}

TEST_F(Widgets, SliderFollowsThePressAndDragInWholeSteps) {
    auto& slider = Add<Slider>("slider", {100, 500}, {1000, 40});
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> changes;
    slider.onValueChanged.Subscribe([&](float v) { changes.push_back(v); });
    Frames(1);
    MouseFrame({472, 520}, true); // 0.372 of the way: 3.72 → 4
    MouseFrame({478, 520}, true); // 3.78, still 4 (and below the drag threshold)
    MouseFrame({1030, 520}, true); // 9.3 → 9
    // The pointer is also below the slider's box here, but the press began on it and the slider
    // keeps following until release.
    MouseFrame({1300, 600}, true); // past the end: 10
    MouseFrame({1300, 600}, false);
    // The second frame rounds to the 4 already set, so it adds no event.
    EXPECT_EQ(changes, (std::vector<float>{4, 9, 10}));
    slider.SetValueWithoutNotify(2);
    EXPECT_FLOAT_EQ(slider.value(), 2);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.2f);
}

TEST_F(Widgets, ButtonClicksOnlyWhenPressedAndReleasedOverIt) {
    auto& button = Add<Button>("button", {100, 100}, {200, 80});
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    Frames(1);
    Click({150, 130});
    EXPECT_EQ(clicks, 1);
    MouseFrame({150, 130}, true);
    MouseFrame({600, 600}, false); // released elsewhere
    EXPECT_EQ(clicks, 1);
    MouseFrame({600, 600}, true); // pressed elsewhere, released over it
    MouseFrame({150, 130}, false);
    EXPECT_EQ(clicks, 1);
    // With the flag off, the same full click that counted at the start has no effect.
    button.interactable = false;
    Click({150, 130});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TopmostTargetTakesThePressAndChildrenBubbleToTheirControl) {
    auto& below = Add<Button>("below", {100, 100}, {400, 200});
    auto& above = Add<Button>("above", {300, 100}, {400, 200});
    // The offset counts from the button's corner, so the icon covers 310 to 360 across and 110 to
    // 160 down.
    auto& label = Add<Image>("icon", {10, 10}, {50, 50}, &above.gameObject()); // a raycast target without handlers
    int belowClicks = 0, aboveClicks = 0;
    below.onClick.Subscribe([&] { ++belowClicks; });
    above.onClick.Subscribe([&] { ++aboveClicks; });
    Frames(1);
    Click({350, 150}); // the overlap: the later sibling is on top
    Click({320, 120}); // on the icon: bubbles up to its button
    Click({150, 150});
    EXPECT_EQ(aboveClicks, 2);
    EXPECT_EQ(belowClicks, 1);
    // A group that lets pointers through hands the overlap to the button below.
    above.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    Frames(1);
    Click({350, 150});
    EXPECT_EQ(belowClicks, 2);
    EXPECT_EQ(aboveClicks, 2);
    (void)label;
}

// Image makes this a raycast target, and the handler interfaces let the event system call it. It
// logs the calls in the order they arrive.
struct DragRecorder : Image, IPointerDownHandler, IPointerUpHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string> events;
    // Copies, one for each name in `events` at the same index, so a later change to the passed
    // object cannot alter what was recorded.
    std::vector<PointerEventData> data;
    void Record(const char* e, const PointerEventData& d) {
        events.push_back(e);
        data.push_back(d);
    }
    void OnPointerDown(PointerEventData& d) override { Record("down", d); }
    void OnPointerUp(PointerEventData& d) override { Record("up", d); }
    void OnBeginDrag(PointerEventData& d) override { Record("begin", d); }
    void OnDrag(PointerEventData& d) override { Record("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Record("end", d); }
};

TEST_F(Widgets, DragStartsPastTheThresholdAndCarriesPointerData) {
    auto& rec = Add<DragRecorder>("pad", {0, 0}, {800, 800});
    Frames(1);
    MouseFrame({100, 100}, true);
    MouseFrame({105, 100}, true); // under the 10 px threshold
    MouseFrame({130, 90}, true);
    MouseFrame({160, 90}, true);
    MouseFrame({160, 90}, false);
    // Crossing the threshold gives "begin" and the first "drag" in the same frame, and on release
    // "up" comes before "end".
    EXPECT_EQ(rec.events, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
    const PointerEventData& firstDrag = rec.data[2];
    EXPECT_EQ(firstDrag.pointerId, -1);
    EXPECT_EQ(firstDrag.pressPosition, glm::vec2(100, 100));
    EXPECT_EQ(firstDrag.position, glm::vec2(130, 90));
    // Movement is counted from the previous frame at (105, 100), not from the press: 130 - 105 =
    // 25 and 90 - 100 = -10.
    EXPECT_EQ(firstDrag.delta, glm::vec2(25, -10));
    EXPECT_TRUE(firstDrag.dragging);
    EXPECT_EQ(firstDrag.pointerDrag, &rec.gameObject());
    EXPECT_EQ(rec.data[3].delta, glm::vec2(30, 0));
}

TEST_F(Widgets, TouchesArePointersOfTheirOwnAndHoldTheMouseBack) {
    auto& left = Add<Button>("left", {0, 0}, {500, 500});
    auto& right = Add<Button>("right", {1000, 0}, {500, 500});
    int l = 0, r = 0;
    left.onClick.Subscribe([&] { ++l; });
    right.onClick.Subscribe([&] { ++r; });
    Frames(1);
    // Input state is shared by the whole program, so it is cleared before the touches and again at
    // the end.
    Input::Reset();
    auto& events = EventSystem::Get();
    Input::SetTouch(501, {100, 100}, true);
    Input::SetTouch(777, {1100, 100}, true);
    MouseFrame({100, 100}, true); // SDL's copy of the first touch as a mouse press
    std::vector<int> ids;
    for (const auto& p : events.pointers()) ids.push_back(p.pointerId);
    // Fingers 501 and 777 appear as pointers 0 and 1. The mouse's own pointer, -1, is missing
    // while they are down.
    EXPECT_EQ(ids, (std::vector<int>{0, 1}));
    EXPECT_TRUE(events.IsPressed(left.gameObject()));
    // Both fingers lift before the next frame, so one frame has to deliver both clicks.
    Input::SetTouch(501, {100, 100}, false);
    Input::SetTouch(777, {1100, 100}, false);
    MouseFrame({100, 100}, false);
    Frames(1);
    EXPECT_EQ(l, 1); // the touch's click, not a second one from the mouse copy
    EXPECT_EQ(r, 1);
    for (const auto& p : events.pointers()) EXPECT_EQ(p.pointerId, -1); // the fingers' pointers are gone
    Input::Reset();
}

TEST_F(Widgets, ToggleFlipsOnClickAndReportsChanges) {
    auto& toggle = Add<Toggle>("toggle", {100, 100}, {300, 60});
    std::vector<bool> changes;
    toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    Frames(1);
    Click({120, 130});
    Click({120, 130});
    toggle.SetIsOnWithoutNotify(true);
    // The silent setter has already made the value true, so this call changes nothing and reports
    // nothing.
    toggle.SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(Widgets, DropdownOpensPicksAnOptionAndClosesOnAPressElsewhere) {
    auto& dropdown = Add<Dropdown>("quality", {100, 100}, {400, 60});
    dropdown.options = {"Low", "Medium", "High"};
    std::vector<int> changes;
    dropdown.onValueChanged.Subscribe([&](int v) { changes.push_back(v); });
    Frames(1);
    Click({200, 130});
    EXPECT_TRUE(dropdown.expanded());
    Frames(1); // the list is drawn below: rows at 160, 220, 280
    // The list starts at the box's bottom edge, 100 + 60, and has three rows of the box's height,
    // 180 in all.
    ASSERT_EQ(dropdown.listRect(), (UIRect{{100, 160}, {400, 180}}));
    // Y 250 lies in the second row, 220 to 280, which is index 1.
    Click({200, 250});
    EXPECT_FALSE(dropdown.expanded());
    EXPECT_EQ(changes, (std::vector<int>{1}));
    Click({200, 130});
    Frames(1);
    Click({1500, 900}); // nothing there: deselects and closes
    EXPECT_FALSE(dropdown.expanded());
    // Past the last option, so it becomes 2. The list checked below also shows that closing
    // without a pick reported nothing.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

TEST_F(Widgets, TextDrawsInTheNearestLoadedSizeWithCyrillic) {
    ASSERT_TRUE(gui->fontsFound);
    auto& text = Add<Text>("caption", {100, 100}, {800, 100});
    text.text = "Счёт 120";
    text.fontSize = 64;
    text.alignment = TextAnchor::MiddleCenter;
    Frames(1);
    const auto& vb = ImGui::GetBackgroundDrawList()->VtxBuffer;
    // Seven glyphs are visible, four letters and three digits; the space needs no quad.
    ASSERT_GE(vb.Size, 4 * 7); // a quad per visible glyph
    float lo = 1e9f, hi = -1e9f;
    for (const ImDrawVert& v : vb) {
        lo = std::min(lo, v.pos.x);
        hi = std::max(hi, v.pos.x);
    }
    // The box runs from 100 to 900, so its middle is 500.
    EXPECT_NEAR((lo + hi) * 0.5f, 500.0f, 4.0f); // centred in its box
    ImFont* font = FontLibrary::Get(64);
    ASSERT_NE(font, nullptr);
    EXPECT_GE(font->FontSize, 64.0f);
    // The lookup without fallback gives null for a missing glyph, where the ordinary one would
    // return a substitute. This letter lies outside the block from А to я, so a font range limited
    // to that block would lack it.
    EXPECT_NE(font->FindGlyphNoFallback(0x0451), nullptr); // ё
    EXPECT_LE(gui->atlasWidth * gui->atlasHeight, 2048 * 2048) << gui->atlasWidth << "x" << gui->atlasHeight;
}

} // namespace
