/*
 * Turns two whole-step sliders into a colour and a colour back into slider steps. A slider move
 * runs through SliderChanged and CalcColor to StepColor, then raises OnColorChanged. SetColor goes
 * the other way: it keeps the given colour and moves the sliders with callbacks blocked, so that
 * event is not raised. Start fills the strips and gives the sliders their range.
 */
#include "UIUtils/ColorPickerSimple.h"

#include "Engine/Math/ColorUtility.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Slider.h"
#include "UIUtils/TransformScaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace UIUtils {
namespace {

constexpr int kStripWidth = 512;

// Each channel is `v` lowered by a clamped ramp over the hue circle, and `n` shifts that ramp per
// channel. For h = 0 and s = v = 1, channel(5) has x = 5 and min(5, -1) clamps to 0, so red stays
// 1, while channels 3 and 1 reach 1 and drop to 0. Hue 1 wraps to hue 0.
glm::vec3 Hsv(float h, float s, float v) {
    const float k = std::fmod(h, 1.0f) * 6.0f;
    auto channel = [&](float n) {
        const float x = std::fmod(n + k, 6.0f);
        return v - v * s * std::clamp(std::min(x, 4.0f - x), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1)};
}

// Hue, saturation and brightness in 0..1.
glm::vec3 ToHsv(const glm::vec4& c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    float h = 0;
    if (d > 0) {
        if (mx == c.r) h = std::fmod((c.g - c.b) / d, 6.0f);
        else if (mx == c.g) h = (c.b - c.r) / d + 2;
        else h = (c.r - c.g) / d + 4;
        h /= 6;
        // fmod keeps the sign, so reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 /
        // 6 = -0.083, which becomes 0.917.
        if (h < 0) h += 1;
    }
    return {h, mx > 0 ? d / mx : 0, mx};
}

std::shared_ptr<Engine::Texture> Strip(float m, glm::vec4 (*colorAt)(int step, float m)) {
    std::vector<std::uint8_t> pixels(kStripWidth * 4);
    const int last = static_cast<int>(m) - 1;
    for (int j = 0; j < kStripWidth; ++j) {
        // The last pixel computes m itself, so the step is held to the last one. With m = 16, step
        // 1 begins at pixel 32 and pixel 511 gives 16, cut to 15.
        const int step = std::min(last, static_cast<int>(static_cast<float>(j) / (kStripWidth - 1) * m));
        const glm::vec4 c = glm::clamp(colorAt(step, m), 0.0f, 1.0f);
        for (int k = 0; k < 4; ++k) pixels[static_cast<std::size_t>(j * 4 + k)] = static_cast<std::uint8_t>(std::lround(c[k] * 255));
    }
    auto texture = std::make_shared<Engine::Texture>(kStripWidth, 1, Engine::TextureFormat::RGBA8);
    // Point filtering keeps the edges between steps hard instead of blending neighbouring colours.
    texture->filterMode = Engine::FilterMode::Point;
    texture->wrapMode = Engine::WrapMode::Clamp;
    texture->SetPixels(pixels);
    return texture;
}

} // namespace

// `m` must be above 1, because both steps are divided by m - 1. With m = 16, hue step 5 is hue
// 5/15, a pure green at full brightness, and step 15 is hue 1, which is red.
glm::vec4 ColorPickerSimple::StepColor(int hueStep, int valueStep, float m) {
    const float v = static_cast<float>(valueStep) / (m - 1);
    if (hueStep == 0) return glm::vec4(v); // the grey row: alpha follows brightness
    return glm::vec4(Hsv(static_cast<float>(hueStep) / (m - 1), 1, v), 1);
}

// Each step shows the colour it picks at full brightness, so the strip and the picked colour agree.
std::shared_ptr<Engine::Texture> ColorPickerSimple::HueStrip(float m) {
    return Strip(m, [](int step, float count) { return StepColor(step, static_cast<int>(count) - 1, count); });
}

std::shared_ptr<Engine::Texture> ColorPickerSimple::ValueStrip(float m) {
    return Strip(m, [](int step, float count) { return glm::vec4(glm::vec3(static_cast<float>(step) / (count - 1)), 1); });
}

void ColorPickerSimple::Start() {
    if (Engine::Image* hue = HueImage.get()) hue->texture = HueStrip(ColorsCount);
    if (Engine::Image* value = ValueImage.get()) value->texture = ValueStrip(ColorsCount);
    for (Engine::Slider* s : {HueSlider.get(), ValueSlider.get()})
        if (s) {
            s->minValue = 0;
            s->maxValue = ColorsCount - 1;
            s->wholeNumbers = true;
        }
}

void ColorPickerSimple::Show() {
    shown_ = true;
    if (TransformScaler* s = scaler.get()) s->ToMax();
    if (Engine::NavigationGroup* n = navigation.get()) n->SetEnabled(true);
}

void ColorPickerSimple::Hide() {
    shown_ = false;
    if (TransformScaler* s = scaler.get()) s->ToMin();
    if (Engine::NavigationGroup* n = navigation.get()) n->SetEnabled(false);
}

void ColorPickerSimple::Clear() {
    color_ = glm::vec4(0.0f);
    hasColor_ = false;
}

void ColorPickerSimple::SliderChanged(Engine::Slider* slider) {
    // The value is corrected without a notification, so the correction does not call back into
    // this method. It also runs while callbacks are blocked.
    if (slider && slider->value() > ColorsCount - 1) slider->SetValueWithoutNotify(ColorsCount - 1);
    if (blockCallbacks) return;
    CalcColor();
    OnColorChanged.Invoke(color_);
}

void ColorPickerSimple::OnHueSliderChanged(float) { SliderChanged(HueSlider.get()); }

void ColorPickerSimple::OnValueSliderChanged(float) { SliderChanged(ValueSlider.get()); }

void ColorPickerSimple::CalcColor() {
    // A missing slider counts as step 0; rounding guards against a value slightly below its whole
    // step.
    const int h = HueSlider ? static_cast<int>(std::lround(HueSlider->value())) : 0;
    const int v = ValueSlider ? static_cast<int>(std::lround(ValueSlider->value())) : 0;
    color_ = StepColor(h, v, ColorsCount);
    hasColor_ = true;
}

void ColorPickerSimple::SetColor(const glm::vec4& col) {
    color_ = col;
    hasColor_ = true;
    const glm::vec3 hsv = ToHsv(col);
    const int last = static_cast<int>(ColorsCount) - 1;
    // Hue steps 1 … last stand for hues 1/last … 1, so red (hue 0) is the last step; a colour
    // without saturation belongs to the grey row.
    int hueStep = 0;
    // Pale colours go to the grey row as well: (0.5, 0.4, 0.4) has saturation 0.2 and gets hue
    // step 0.
    if (hsv.y > 0.25f) {
        hueStep = static_cast<int>(std::lround(hsv.x * static_cast<float>(last)));
        if (hueStep == 0) hueStep = last;
    }
    const int valueStep = static_cast<int>(std::lround(hsv.z * static_cast<float>(last)));
    // Without the block, a slider callback would run CalcColor, replace the exact `col` with a
    // step colour and report it as the player's choice.
    blockCallbacks = true;
    if (Engine::Slider* s = HueSlider.get()) s->SetValue(static_cast<float>(hueStep));
    if (Engine::Slider* s = ValueSlider.get()) s->SetValue(static_cast<float>(valueStep));
    blockCallbacks = false;
}

void ColorPickerSimple::SetColorFromHex(const std::string& hex) {
    if (auto col = Engine::ColorUtility::TryParseHtmlString("#" + hex)) SetColor(*col);
}

} // namespace UIUtils
