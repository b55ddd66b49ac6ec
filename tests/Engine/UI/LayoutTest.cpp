/*
 * Checks the arithmetic that turns a screen size into a canvas scale, and anchors, pivot and
 * offsets into rectangles. The first tests call the static functions with tables of cases, and the
 * last builds a parent chain and asks for its rectangles at two window sizes. No frame is run
 * there, so the rectangles have to be worked out from the current display size when asked for.
 */
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Support/HeadlessGui.h"
#include "Support/WorldFixture.h"

#include <gtest/gtest.h>

using Engine::Canvas;
using Engine::RectTransform;
using Engine::UIRect;

namespace {

void ExpectRect(const UIRect& r, glm::vec2 pos, glm::vec2 size) {
    EXPECT_NEAR(r.position.x, pos.x, 1e-3f);
    EXPECT_NEAR(r.position.y, pos.y, 1e-3f);
    EXPECT_NEAR(r.size.x, size.x, 1e-3f);
    EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

// The scale is (width / 1920)^(1 - match) * (height / 1080)^match. For 1080x1080 the width ratio
// is 0.5625 and the height ratio 1, so match 0.5 gives sqrt(0.5625) = 0.75. An empty screen gives
// 1 in place of 0.
TEST(CanvasScale, MatchesWidthHeightOrTheirGeometricBlend) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    } cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},       {{1280, 720}, 0.5f, 2.0f / 3.0f}, {{3840, 2160}, 0.0f, 2.0f},
        {{1080, 1080}, 0.0f, 0.5625f},    {{1080, 1080}, 1.0f, 1.0f},       {{1080, 1080}, 0.5f, 0.75f},
        {{2400, 1080}, 1.0f, 1.0f},       {{0, 0}, 0.5f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactor(c.screen, {1920, 1080}, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

// Size is the anchor span times the parent's size plus sizeDelta; position is the anchor point
// plus the offset minus pivot times size. For the bottom-right case x is 100 + 800 - 10 - 50 = 840
// and y is 50 + 400 - 10 - 30 = 410.
TEST(RectLayout, AnchorsPivotPositionAndSize) {
    const UIRect parent{{100, 50}, {800, 400}};
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
        glm::vec2 wantPos, wantSize;
    } cases[] = {
        // fixed size at the centre
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {400, 200}, {200, 100}},
        // top-left corner, pivot top-left, moved in
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}, {110, 70}, {50, 30}},
        // bottom-right corner, pivot bottom-right
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 30}, {840, 410}, {50, 30}},
        // stretched with margins of 20 on every side
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {120, 70}, {760, 360}},
        // stretched horizontally, fixed height at the top
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 12}, {100, 58}, {800, 12}},
    };
    for (const Case& c : cases)
        ExpectRect(RectTransform::Resolve(parent, c.anchorMin, c.anchorMax, c.pivot, c.pos, c.sizeDelta), c.wantPos,
                   c.wantSize);
}

class RectHierarchy : public TestSupport::WorldFixture {};

TEST_F(RectHierarchy, NestedRectsFollowTheCanvasAtAnyWindowSize) {
    auto& root = Engine::World::Get().CreateObject("canvas");
    root.AddComponent<Canvas>();
    auto& panelGo = Engine::World::Get().CreateObject("panel");
    panelGo.transform().SetParent(&root.transform());
    auto& panel = panelGo.AddComponent<RectTransform>();
    panel.Stretch({100, 50, 100, 50}); // left, top, right, bottom
    auto& plainGo = Engine::World::Get().CreateObject("plain"); // no rectangle: passes its parent's through
    plainGo.transform().SetParent(&panelGo.transform());
    auto& barGo = Engine::World::Get().CreateObject("bar");
    barGo.transform().SetParent(&plainGo.transform());
    auto& bar = barGo.AddComponent<RectTransform>();
    // Y grows downwards, so anchors and pivot at 1 hold the bar to the panel's bottom edge: 50 +
    // 980 - 10 = 1020.
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0, 1};
    bar.sizeDelta = {0, 10};

    {
        TestSupport::HeadlessGui gui({1920, 1080});
        ExpectRect(panel.rect(), {100, 50}, {1720, 980});
        ExpectRect(bar.rect(), {100, 1020}, {1720, 10});
        bar.SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, 430);
        ExpectRect(bar.rect(), {100, 1020}, {430, 10});
    }
    {
        // A taller screen (match 0.5): the canvas keeps the reference area's log-average scale.
        TestSupport::HeadlessGui gui({1080, 1080});
        // The scale is 0.75 here, so 1080 pixels are 1440 units. The panel's margins leave 1240 by
        // 1340, and its bottom edge is at 1390.
        ExpectRect(root.GetComponent<Canvas>()->rect(), {0, 0}, {1440, 1440});
        ExpectRect(panel.rect(), {100, 50}, {1240, 1340});
        EXPECT_NEAR(bar.rect().position.y, 1380, 1e-3f); // still on the panel's bottom edge
    }
}

} // namespace
