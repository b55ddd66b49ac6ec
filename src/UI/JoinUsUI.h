#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Korvane::UI {

// The community button: opens the community page in the browser; hidden while no page is set.
class JoinUsUI : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> button; // set by its template

    void OnButtonClick();
    void Start() override;
};

} // namespace Korvane::UI
