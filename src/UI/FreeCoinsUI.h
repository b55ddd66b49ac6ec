#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Korvane::UI {

// The free-coins button: a rewarded video that pays 100 coins. Hidden where there are no adverts.
class FreeCoinsUI : public Engine::Component {
public:
    static constexpr int kReward = 100;

    Engine::Ref<Engine::GameObject> button; // set by its template

    void OnButtonClick();
    void Start() override;
};

} // namespace Korvane::UI
