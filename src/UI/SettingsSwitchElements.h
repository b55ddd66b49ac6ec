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

} // namespace Korvane::UI
