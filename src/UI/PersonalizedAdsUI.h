#pragma once
#include "Engine/Core/Ref.h"
#include "UI/SettingsElemUI.h"

namespace Engine {
class Toggle;
}

namespace Korvane::UI {

// The settings' switch for personalised adverts (the answer the menu's consent dialog stored).
class PersonalizedAdsUI : public SettingsElemUI {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<Engine::Toggle> toggle;

    // Sets the switch from the stored answer and reports its state as a change would.
    void Refresh() override;
    void OnValueChanged(bool state);

    void Start() override;
    void OnDestroy() override;

private:
    int subscription_ = 0;
};

} // namespace Korvane::UI
