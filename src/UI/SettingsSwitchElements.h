#pragma once
#include "UI/SettingsElemUI.h"

#include <string>

namespace Engine {
class Toggle;
}

namespace Korvane::UI {

// An on/off setting stored as 1 or 0; anything else stored reads as the default and is replaced.
class SettingsSwitchElemUI : public SettingsElemUI {
public:
    Engine::Ref<Engine::Toggle> toggle; // set by its template

    void Refresh() override;
    void OnValueChanged(bool state);

    void Start() override;
    void OnDestroy() override;

protected:
    SettingsSwitchElemUI(std::string key, int defaultValue);
    // What the choice does besides being stored.
    virtual void Apply(bool /*on*/) {}

private:
    std::string key_;
    int default_;
    int subscription_ = 0;
};

class BlurUI : public SettingsSwitchElemUI {
public:
    BlurUI();
};

// Shown off on a first start, though the level's snow counts a missing value as on.
class SnowUI : public SettingsSwitchElemUI {
public:
    SnowUI();
};

class SoundEffectsUI : public SettingsSwitchElemUI {
public:
    SoundEffectsUI();
};

class VibrationUI : public SettingsSwitchElemUI {
public:
    VibrationUI();
};

// The window or the whole screen (F11 switches too).
class FullscreenUI : public SettingsSwitchElemUI {
public:
    FullscreenUI();

protected:
    void Apply(bool on) override;
};

// Spectrum pulses and camera shake held to at most three brightness flips a second.
class ReduceFlashingUI : public SettingsSwitchElemUI {
public:
    ReduceFlashingUI();

protected:
    void Apply(bool on) override;
};

// The best run of a track races beside the car as a see-through ghost.
class GhostUI : public SettingsSwitchElemUI {
public:
    GhostUI();
};

} // namespace Korvane::UI
