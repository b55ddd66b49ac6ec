#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIFixture.h"
#include "Engine/UI/WorldAnchor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

class FieldsAndScroll : public TestSupport::UIFixture {};

TEST_F(FieldsAndScroll, TextFieldEditsWhileFocusedAndEndsOnAPressElsewhere) {
    auto& field = Add<InputField>("search", {100, 100}, {600, 60});
    field.characterLimit = 4;
    std::vector<std::string> changes, ends;
    field.onValueChanged.Subscribe([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });
    Frames(1);
    Click({200, 130});
    ASSERT_TRUE(field.isFocused());
    Frames(2); // the editor takes the keyboard focus
    for (const char* typed : {"Ж", "a", "z", "!", "?"}) {
        ImGui::GetIO().AddInputCharactersUTF8(typed);
        Frames(1);
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"Ж", "Жa", "Жaz", "Жaz!"})); // the fifth is over the limit
    Click({1500, 900});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Жaz!"}));
    field.SetText("Жaz!");
    EXPECT_EQ(changes.size(), 4u); // no change, no event
    field.SetText("abcdef");
    EXPECT_EQ(field.text(), "abcd");
}

// A field focused by typing into it (a screen's search box) keeps every key: those typed before its
// box takes the keyboard too, none twice, each added after what is there.
TEST_F(FieldsAndScroll, TextFieldFocusedByTypingKeepsEveryKey) {
    auto& field = Add<InputField>("search", {100, 100}, {600, 60});
    field.SetTextWithoutNotify("dj ");
    Frames(1);
    EventSystem::Get().SetSelectedGameObject(&field.gameObject()); // as a screen does on the first key
    for (const char* typed : {"n", "e", "o", "n", "ы"}) {
        Input::AddText(typed); // the platform hands typed text to both
        ImGui::GetIO().AddInputCharactersUTF8(typed);
        Frames(1);
    }
    Frames(3);
    EXPECT_EQ(field.text(), "dj neonы");
    EXPECT_TRUE(field.isFocused());
}

TEST_F(FieldsAndScroll, ScrollAreaMovesItsContentByDragAndWheelWithinTheEdges) {
    auto& view = Add<ScrollRect>("list", {100, 100}, {400, 300});
    auto& contentGo = Panel("content", {0, 0}, {400, 1000}, &view.gameObject());
    view.content = contentGo.GetComponent<RectTransform>();
    Frames(1);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1.0f);
    MouseFrame({300, 350}, true);
    MouseFrame({300, 330}, true); // past the threshold
    MouseFrame({300, 150}, true); // 200 px up since the last frame
    MouseFrame({300, 150}, false);
    EXPECT_NEAR(contentGo.GetComponent<RectTransform>()->rect().position.y, 100 - 200, 1e-3f);
    view.ScrollBy({0, -5000}); // never past the bottom edge
    EXPECT_NEAR(contentGo.GetComponent<RectTransform>()->rect().max().y, 400, 1e-3f);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.0f);
    TestSupport::HeadlessGui::Mouse({300, 200}, false);
    TestSupport::HeadlessGui::Wheel(1); // one notch up
    Frames(1);
    EXPECT_NEAR(contentGo.GetComponent<RectTransform>()->rect().max().y, 400 + view.scrollSensitivity, 1e-3f);
    view.SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(contentGo.GetComponent<RectTransform>()->rect().position.y, 100, 1e-3f);
}

TEST_F(FieldsAndScroll, ScrollAreaClipsWhatLiesOutsideIt) {
    auto& view = Add<ScrollRect>("list", {100, 100}, {400, 300});
    auto& near = Add<Text>("near", {0, 20}, {400, 60}, &view.gameObject());
    auto& far = Add<Text>("far", {0, 600}, {400, 60}, &view.gameObject());
    near.text = "in view";
    far.text = "out of view";
    Frames(1);
    const auto& vb = ImGui::GetBackgroundDrawList()->VtxBuffer;
    ASSERT_GT(vb.Size, 0);
    for (const ImDrawVert& v : vb) EXPECT_LT(v.pos.y, 400.0f); // nothing of the far line is emitted
}

TEST_F(FieldsAndScroll, LabelFollowsAWorldPointThroughTheCamera) {
    RenderTexture::SetScreenSize(1920, 1080);
    auto& camGo = World::Get().CreateObject("camera");
    auto& cam = camGo.AddComponent<Camera>();
    cam.fieldOfView = 90;
    auto& label = Add<Text>("label", {0, 0}, {200, 50});
    auto& anchor = label.gameObject().AddComponent<WorldAnchor>();
    label.text = "Vega";
    label.gameObject().GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};

    auto centre = WorldAnchor::CanvasPoint(cam, {0, 0, 10}, {1920, 1080});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 960, 1e-2f);
    EXPECT_NEAR(centre->y, 540, 1e-2f);
    // 90° vertical field: a point up by its distance sits on the top edge.
    auto top = WorldAnchor::CanvasPoint(cam, {0, 10, 10}, {1920, 1080});
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->y, 0, 1e-2f);
    EXPECT_FALSE(WorldAnchor::CanvasPoint(cam, {0, 0, -10}, {1920, 1080}));

    anchor.worldPoint = {0, 5, 10};
    Frames(1);
    EXPECT_NEAR(label.screenRect().center().x, 960, 1e-2f);
    EXPECT_NEAR(label.screenRect().center().y, 270, 1e-2f);
    const int drawn = TestSupport::HeadlessGui::BackgroundVertices();
    EXPECT_GT(drawn, 0);
    anchor.worldPoint = {0, 0, -10}; // behind: not drawn
    Frames(1);
    EXPECT_EQ(TestSupport::HeadlessGui::BackgroundVertices(), 0);
}

} // namespace
