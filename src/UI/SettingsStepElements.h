#pragma once
#include "UI/SettingsElemUI.h"

#include <string>

namespace Engine {
class Stepper;
}

namespace Korvane::UI {

// A number stepped between bounds; the stepper shows it and its Left/Right move it by `step`.
class SettingsStepElemUI : public SettingsElemUI {
public:
    Engine::Ref<Engine::Stepper> stepper; // set by its template
    float step = 0.1f;                    // set by its template

    void ChangeValue(float delta) { SetValue(current_ + delta); }
    virtual void SetValue(float f) = 0;
    float Value() const { return current_; }

    void Start() override;
    void OnDestroy() override;
    // After a change of language the label is written again in the new one.
    void Update() override;

protected:
    void Show(float value, const std::string& label);
    // The label of a value, for labels that depend on the language; empty for the others.
    virtual std::string LanguageLabel(float /*value*/) const { return {}; }

private:
    float current_ = 0.0f;
    int subscription_ = 0;
    unsigned languageVersion_ = 0;
};

// How far behind the car the racing camera sits, 1 to 3, shown to one decimal.
class CameraDistanceUI : public SettingsStepElemUI {
public:
    void Refresh() override;
    void SetValue(float f) override;
    void OnEnable() override;
    // One decimal, midpoint to even, with the interface language's decimal separator.
    static std::string Label(float f);

protected:
    std::string LanguageLabel(float value) const override { return Label(value); }
};

// The 3D scene's share of the window's resolution, 0.2 to 1, shown as a percentage.
class ResolutionScalingUI : public SettingsStepElemUI {
public:
    void Refresh() override;
    void SetValue(float f) override;
    static float DefaultScale(float screenDpi);
    static std::string Label(float f);
};

// A mixer's volume, 0 to 100 %.
class VolumeElemUI : public SettingsStepElemUI {
public:
    void Refresh() override;
    void SetValue(float f) override;

protected:
    using Apply = void (*)(float);
    VolumeElemUI(const char* key, Apply apply) : key_(key), apply_(apply) {}

private:
    const char* key_;
    Apply apply_;
};

class MusicVolumeUI : public VolumeElemUI {
public:
    MusicVolumeUI();
};

class EffectsVolumeUI : public VolumeElemUI {
public:
    EffectsVolumeUI();
};

// How far the game's clock (judge and pictures) runs behind the audio, in milliseconds.
class AvOffsetUI : public SettingsStepElemUI {
public:
    void Refresh() override;
    void SetValue(float f) override;
    static std::string Label(int ms);

protected:
    std::string LanguageLabel(float value) const override { return Label(static_cast<int>(value)); }
};

} // namespace Korvane::UI
