/*
 * Checks a colour picker that is driven by a hue slider and a brightness slider with 16 steps
 * each. The fixture connects both sliders to the picker and records each colour it raises, which
 * lets the tests tell a player's move from a loaded colour. Moving a slider computes the colour
 * from the steps, while loading a hex text keeps the exact colour and only places the sliders near
 * it.
 */
#include "UIUtils/ColorPickerSimple.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Math/ColorUtility.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Support/WorldFixture.h"

#include <gtest/gtest.h>

using UIUtils::ColorPickerSimple;

namespace {

// A picker with its two sliders bound as the menu binds them.
class ColorPickerTest : public TestSupport::WorldFixture {
protected:
    ColorPickerSimple* picker = nullptr;
    // Colours raised by the picker, in order; loading a colour must leave this empty.
    std::vector<glm::vec4> raised;

    void SetUp() override {
        WorldFixture::SetUp();
        auto& go = Engine::GameObject::Create("Picker");
        go.AddComponent<Engine::RectTransform>();
        picker = &go.AddComponent<ColorPickerSimple>();
        // The return type is spelled out as a reference; otherwise the lambda would return a copy
        // and the picker would be bound to the wrong slider.
        auto slider = [&](const char* name) -> Engine::Slider& {
            auto& s = Engine::GameObject::Create(name);
            s.transform().SetParent(&go.transform(), false);
            s.AddComponent<Engine::RectTransform>();
            return s.AddComponent<Engine::Slider>();
        };
        Engine::Slider& hue = slider("Hue");
        Engine::Slider& value = slider("Value");
        picker->HueSlider = &hue;
        picker->ValueSlider = &value;
        // These subscriptions carry a slider's change to the picker, which then raises its own
        // event.
        hue.onValueChanged.Subscribe([this](float f) { picker->OnHueSliderChanged(f); });
        value.onValueChanged.Subscribe([this](float f) { picker->OnValueSliderChanged(f); });
        picker->OnColorChanged.Subscribe([this](const glm::vec4& c) { raised.push_back(c); });
        Frames(1);
    }
    std::string Hex() const { return Engine::ColorUtility::ToHtmlStringRGBA(picker->Color()); }
    float Hue() const { return picker->HueSlider->value(); }
    float Value() const { return picker->ValueSlider->value(); }
};

TEST_F(ColorPickerTest, StepsPickGreysAtHueZeroAndHuesAboveIt) {
    EXPECT_FALSE(picker->HasColor());
    picker->HueSlider->SetValue(6); // brightness still at step 0
    EXPECT_EQ(Hex(), "000000FF");
    picker->HueSlider->SetValue(0);
    picker->ValueSlider->SetValue(15);
    EXPECT_EQ(Hex(), "FFFFFFFF");
    // Step 8 of 0 to 15 gives 8 / 15 * 255 = 136, which is 88 in hex.
    picker->ValueSlider->SetValue(8);
    EXPECT_EQ(Hex(), "88888888"); // the grey row: alpha follows brightness
    picker->HueSlider->SetValue(15);
    picker->ValueSlider->SetValue(15);
    EXPECT_EQ(Hex(), "FF0000FF");
    picker->HueSlider->SetValue(40);
    EXPECT_EQ(Hue(), 15); // never past the last step
    // Seven values were set but only six changed a slider: 40 is held at 15, where the hue already
    // stood.
    EXPECT_EQ(raised.size(), 6u);
    EXPECT_TRUE(picker->HasColor());
}

// The hex text also serves as the test's name, so it must be unique and have no leading sign.
struct LoadCase {
    const char* hex;
    float hueStep;
    float valueStep;
};

// Adds the parameter through the interface class, because the fixture it extends is already a test
// class.
class ColorPickerLoad : public ColorPickerTest, public ::testing::WithParamInterface<LoadCase> {};

// A loaded colour stays exactly the colour the player chose (it used to snap: red loaded as white);
// the sliders only show the nearest steps.
TEST_P(ColorPickerLoad, ALoadedColourStaysTheChosenOne) {
    const LoadCase& c = GetParam();
    picker->SetColorFromHex(c.hex);
    EXPECT_EQ(Hex(), c.hex);
    EXPECT_EQ(Hue(), c.hueStep);
    EXPECT_EQ(Value(), c.valueStep);
    EXPECT_TRUE(raised.empty()); // loading is not the player's change
}

// Hue steps 1 to 15 span the colour circle: green at 120 of 360 degrees is 120 / 360 * 15 = 5. Red
// gets 15, since step 0 is the grey row. Brightness follows the strongest channel: 128 / 255 * 15
// is about 7.5 and shows as 8.
INSTANTIATE_TEST_SUITE_P(Colours, ColorPickerLoad,
                         ::testing::Values(LoadCase{"FF0000FF", 15, 15}, LoadCase{"FFFFFFFF", 0, 15}, LoadCase{"000000FF", 0, 0},
                                           LoadCase{"00FF00FF", 5, 15}, LoadCase{"EB1A66FF", 14, 14},
                                           LoadCase{"B3DBF2FF", 8, 14}, LoadCase{"808080FF", 0, 8}),
                         [](const auto& info) { return std::string(info.param.hex); });

TEST_F(ColorPickerTest, AValueThatIsNoColourChangesNothing) {
    picker->SetColorFromHex("FF0000FF");
    // Empty, not hex, too short, too long and with a leading sign: each must leave the loaded red
    // in place.
    for (const char* bad : {"", "XYZ", "FFFFF", "FF0000FF00", "#FF0000FF"}) picker->SetColorFromHex(bad);
    EXPECT_EQ(Hex(), "FF0000FF");
}

TEST_F(ColorPickerTest, AfterALoadTheNextMoveStartsFromTheLoadedSteps) {
    picker->SetColorFromHex("FF0000FF");
    picker->ValueSlider->SetValue(7);
    // One event for the move and none for the load. The hue stays at the loaded step 15, so
    // brightness 7 gives a red of about 7 / 15 = 0.47.
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(Hex(), Engine::ColorUtility::ToHtmlStringRGBA(ColorPickerSimple::StepColor(15, 7, 16)));
    EXPECT_GT(picker->Color().r, 0.4f);
    EXPECT_EQ(picker->Color().g, 0.0f);
}

TEST_F(ColorPickerTest, ClearingForgetsTheColour) {
    picker->SetColorFromHex("FF0000FF");
    picker->Clear();
    EXPECT_FALSE(picker->HasColor());
    // Alpha is zero too, which sets the cleared state apart from black, "000000FF".
    EXPECT_EQ(Hex(), "00000000");
}

} // namespace
