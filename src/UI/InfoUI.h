#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Text;
}

namespace Korvane::UI {

// The coin counter.
class InfoUI : public Engine::Component {
public:
    Engine::Ref<Engine::Text> coinsLabel; // set by its template

    void Update() override;
};

} // namespace Korvane::UI
