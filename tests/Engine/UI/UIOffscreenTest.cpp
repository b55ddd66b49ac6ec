/*
 * Renders a board of widgets through OpenGL and checks a few pixels of the result. The fixture
 * prepares the shared GL context, empties the world and creates the target, whose constructor
 * hooks the drawing into the world's frame. The test then builds an object tree, runs frames,
 * copies the pixels back and samples them. Positions are in 1920x1080 reference units throughout,
 * and the target converts them to its own smaller size.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/Render/OffscreenGL.h"
#include "Engine/UI/GuiRenderTarget.h"

#include <gtest/gtest.h>


namespace {

using namespace Engine;

// Draws a small widget board with the real ImGui OpenGL renderer into an offscreen target.
class UIOffscreen : public TestSupport::OffscreenGL {
protected:
    void SetUp() override {
        OffscreenGL::SetUp();
        // A skip in the base SetUp returns here as usual, so without this check the target would
        // be built with no GL context to use.
        if (IsSkipped()) return;
        World::Get().Reset();
        target = std::make_unique<TestSupport::GuiRenderTarget>(kW, kH);
    }
    void TearDown() override {
        // The world's objects go while the interface and its renderer still exist. After a skipped
        // SetUp the target is null and resetting it does nothing.
        World::Get().Reset();
        target.reset();
    }
    // `pos` counts from the parent's top-left corner, so a widget's place on screen is the sum of
    // the offsets above it.
    GameObject& Child(GameObject& parent, const char* name, glm::vec2 pos, glm::vec2 size) {
        auto& go = World::Get().CreateObject(name);
        go.transform().SetParent(&parent.transform());
        go.AddComponent<RectTransform>().Place({0, 0}, pos, size);
        return go;
    }

    static constexpr int kW = 960, kH = 540; // half the reference size: everything at scale 0.5
    std::unique_ptr<TestSupport::GuiRenderTarget> target;
};

TEST_F(UIOffscreen, WidgetBoardRendersWithTheGlassPanelAndFadedGroup) {
    auto& canvas = World::Get().CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    auto& panelGo = Child(canvas, "panel", {160, 120}, {1600, 840});
    auto& panel = panelGo.AddComponent<Image>();
    panel.color = {0.08f, 0.1f, 0.2f, 0.75f};
    panel.style = {{0.5f, 0.95f, 1.0f, 0.9f}, 2, 18};

    auto& score = Child(panelGo, "score", {0, 30}, {1600, 140}).AddComponent<Text>();
    score.text = "12 480";
    score.bold = true;
    score.fontSize = 120;
    score.alignment = TextAnchor::MiddleCenter;
    auto& caption = Child(panelGo, "caption", {0, 170}, {1600, 50}).AddComponent<Text>();
    caption.text = "Кино - Группа крови";
    caption.fontSize = 34;
    caption.alignment = TextAnchor::MiddleCenter;
    caption.color = {0.8f, 0.85f, 1.0f, 0.9f};

    auto& buttonGo = Child(panelGo, "button", {100, 300}, {600, 140});
    auto& button = buttonGo.AddComponent<Button>();
    button.color = {0.9f, 0.2f, 0.7f, 1.0f};
    button.style = {{1, 1, 1, 1}, 2, 24};
    auto& label = Child(buttonGo, "label", {0, 0}, {600, 140}).AddComponent<Text>();
    label.text = "Restart";
    label.fontSize = 56;
    label.alignment = TextAnchor::MiddleCenter;

    auto& slider = Child(panelGo, "slider", {900, 340}, {600, 60}).AddComponent<Slider>();
    slider.color = {0.3f, 0.3f, 0.45f, 1};
    slider.SetValue(0.6f);
    auto& toggle = Child(panelGo, "toggle", {900, 460}, {80, 80}).AddComponent<Toggle>();
    toggle.color = {0.2f, 0.2f, 0.3f, 1};
    toggle.style = {{0.5f, 0.95f, 1.0f, 1}, 2, 10};
    toggle.SetIsOn(true);
    auto& dropdown = Child(panelGo, "dropdown", {100, 520}, {600, 80}).AddComponent<Dropdown>();
    dropdown.color = {0.12f, 0.14f, 0.26f, 1};
    dropdown.style = {{0.5f, 0.95f, 1.0f, 0.9f}, 2, 10};
    dropdown.options = {"Низкое", "Среднее", "Высокое"};
    // Set after the options, because the index is limited to the entries present.
    dropdown.SetValue(1);
    auto& field = Child(panelGo, "field", {900, 600}, {600, 80}).AddComponent<InputField>();
    field.color = {0.12f, 0.14f, 0.26f, 1};
    field.placeholder = "Search tracks";
    auto& fadedGo = Child(panelGo, "faded", {100, 700}, {1400, 80});
    fadedGo.AddComponent<CanvasGroup>().alpha = 0.3f;
    auto& faded = Child(fadedGo, "bar", {0, 0}, {1400, 80}).AddComponent<Image>();
    faded.color = {1, 1, 1, 1};

    for (int i = 0; i < 2; ++i) World::Get().Frame(1.0 / 60.0);
    // Save and At work on the copy made here, which is empty until then.
    target->Read();
    target->Save("widget-board.png");
    auto at = [&](int x, int y) { return target->At(static_cast<float>(x), static_cast<float>(y)); };
    // The button's fill, left of its label.
    const glm::ivec3 b = at(160 + 100 + 40, 120 + 300 + 70);
    // The fill is opaque, so nothing behind it shows: 0.9, 0.2 and 0.7 of 255 are about 230, 51
    // and 179.
    EXPECT_NEAR(b.r, 230, 6);
    EXPECT_NEAR(b.g, 51, 6);
    EXPECT_NEAR(b.b, 179, 6);
    // The faded white bar: 30 % white over the glass panel over the background.
    const glm::ivec3 f = at(160 + 100 + 700, 120 + 700 + 40);
    // The panel over the background gives a red of about 17, and the bar about 0.3 * 255 + 0.7 *
    // 17 = 88. An ignored group opacity would give 255.
    EXPECT_GT(f.r, 60);
    EXPECT_LT(f.r, 120);
    // The score digits are bright somewhere along their row.
    int bright = 0;
    // Row 220 runs through the middle of the score's box, across the panel's full width. Two
    // reference units are one pixel, so the step of 2 reads each pixel once.
    for (int x = 160; x < 1760; x += 2) bright += at(x, 120 + 100).r > 200 ? 1 : 0;
    EXPECT_GT(bright, 20);
}

} // namespace
