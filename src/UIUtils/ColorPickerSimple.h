#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace Engine {
class Image;
class NavigationGroup;
class Slider;
class Texture;
} // namespace Engine
class TransformScaler;

namespace UIUtils {

// A compact colour picker: a hue slider and a brightness slider of ColorsCount whole steps over
// generated colour strips. Hue step 0 is the grey row; steps 1 … ColorsCount − 1 run through the
// hues at full saturation.
class ColorPickerSimple : public Engine::Component {
public:
    Engine::Event<const glm::vec4&> OnColorChanged; // the player moved a slider
    Engine::Ref<Engine::Image> HueImage;
    Engine::Ref<Engine::Image> ValueImage;
    Engine::Ref<Engine::Slider> HueSlider;
    Engine::Ref<Engine::Slider> ValueSlider;
    float ColorsCount = 16;
    Engine::Ref<TransformScaler> scaler;
    // Takes the keys while the picker is shown.
    Engine::Ref<Engine::NavigationGroup> navigation;

    const glm::vec4& Color() const { return color_; }
    // Whether it holds a colour at all: loaded, set, or picked.
    bool HasColor() const { return hasColor_; }
    void Show();
    void Hide();
    bool IsShown() const { return shown_; }
    // Holds no colour again (another car's picker).
    void Clear();
    // The picker holds exactly `col` (a loaded colour stays the player's); the sliders go to the
    // steps nearest to it.
    void SetColor(const glm::vec4& col);
    // "RRGGBBAA" (or any HTML colour without "#"); a value that does not parse changes nothing.
    void SetColorFromHex(const std::string& hex);
    void OnHueSliderChanged(float f);
    void OnValueSliderChanged(float f);

    // The colour of a hue step and a brightness step (m = ColorsCount).
    static glm::vec4 StepColor(int hueStep, int valueStep, float m);
    // The 512 × 1 strips behind the sliders, as the steps they stand over.
    static std::shared_ptr<Engine::Texture> HueStrip(float m);
    static std::shared_ptr<Engine::Texture> ValueStrip(float m);

    void Start() override;

private:
    void SliderChanged(Engine::Slider* slider);
    void CalcColor();

    glm::vec4 color_{0.0f};
    bool hasColor_ = false;
    bool shown_ = false;
    bool blockCallbacks = false;
};

} // namespace UIUtils
