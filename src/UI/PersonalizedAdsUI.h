#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Toggle;
}

namespace Korvane::UI {

// The settings' switch for personalised adverts (the answer the menu's consent dialog stored).
class PersonalizedAdsUI : public Engine::Component {
public:
    // Editor value.
    Engine::Ref<Engine::Toggle> toggle;

    // Sets the switch from the stored answer and reports its state as a change would.
    void Refresh();
    void OnValueChanged(bool state);

    void Start() override;
    void OnDestroy() override;

private:
    int subscription_ = 0;
};

} // namespace Korvane::UI
