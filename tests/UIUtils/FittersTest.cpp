/*
 * Checks small layout helpers that take a size, scale or alpha from something else: a camera's
 * aspect, an image or a text. The fixture builds a fresh world with a canvas and a camera, and a
 * helper puts rectangles of a given size on that canvas. The tests attach the helpers, run frames
 * so they act, and compare the results with the same formula.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Support/HeadlessGui.h"
#include "Support/WorldFixture.h"
#include "UIUtils/AspectScalers.h"
#include "UIUtils/TextFitters.h"

namespace {

class Fitters : public TestSupport::WorldFixture {
protected:
    Engine::GameObject* canvas = nullptr;
    Engine::Camera* cam = nullptr;

    void SetUp() override {
        WorldFixture::SetUp(); // a fresh world first: objects come after it
        canvas = &Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        cam = &Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>();
    }
    // Anchored at the canvas centre with a fixed size, so the canvas's own size does not change
    // the expected widths.
    Engine::GameObject& Rect(glm::vec2 size) {
        auto& go = Engine::GameObject::Create("Rect");
        go.transform().SetParent(&canvas->transform(), false);
        go.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, size);
        return go;
    }
};

TEST_F(Fitters, AspectScalersFollowTheCameraAspect) {
    auto& rect = Rect({100, 200});
    auto& scaler = rect.AddComponent<UIUtils::RectAspectScaler>();
    scaler.cam = cam;
    scaler.aspectCoeff = 0.5f;
    auto& tr = Engine::GameObject::Create("Tr");
    tr.transform().SetLocalScale({1, 3, 1});
    tr.AddComponent<TrAspectScaler>().cam = cam;
    auto& follower = Rect({10, 100}).AddComponent<UIUtils::CanvasAspectScaler>(); // no camera: the main one
    Frames(2);
    // The height decides and the first width of 100 is replaced: at an aspect of 1.5 it would be
    // 200 * 1.5 * 0.5 = 150.
    EXPECT_NEAR(rect.GetComponent<Engine::RectTransform>()->rect().width(), 200 * cam->aspect() * 0.5f, 1e-3f);
    EXPECT_NEAR(tr.transform().localScale().x, 3 * cam->aspect(), 1e-4f);
    // Without a camera of its own the follower uses the main one, so its width can be foretold
    // only if that is this camera.
    if (Engine::Camera::main() == cam) {
        EXPECT_NEAR(follower.GetComponent<Engine::RectTransform>()->rect().width(), 100 * cam->aspect(), 1e-3f);
    }
}

TEST_F(Fitters, TextFittersTakeTheImagesAlphaAndTheTextsWidth) {
    // Declared first, so it outlives the frame and the width measurements below.
    TestSupport::HeadlessGui gui;
    auto& label = Rect({50, 40});
    auto& text = label.AddComponent<Engine::Text>();
    text.text = "A long enough line\nshort";
    text.fontSize = 30;
    text.color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto& image = Rect({10, 10}).AddComponent<Engine::Image>();
    image.color.a = 0.25f;
    label.AddComponent<UIUtils::TextAlphaGrab>().source = &image;
    auto& box = Rect({10, 40});
    auto& fitter = box.AddComponent<UIUtils::TextContentFitter>();
    fitter.target = &text;
    fitter.padding = 20;
    Frames(1);
    // Only the alpha comes from the image; the text keeps its own red, green and blue.
    EXPECT_EQ(text.color, glm::vec4(0.2f, 0.4f, 0.6f, 0.25f));
    const float width = box.GetComponent<Engine::RectTransform>()->rect().width();
    // The five letters of "short" would fill 5 * 30 units only if each were as wide as the font
    // size, so a larger width points to the first line.
    EXPECT_GT(width, 20 + 30 * 5); // the longer line decides
    EXPECT_NEAR(width, text.PreferredWidth() + 20, 1e-3f);
    EXPECT_EQ(box.GetComponent<Engine::RectTransform>()->rect().height(), 40.0f);
}

} // namespace
