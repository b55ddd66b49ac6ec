#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <cstdint>

namespace Engine {
class Text;
}

namespace Korvane::UI {

// The player's coins, always up to date.
class CoinCounter : public Engine::Component {
public:
    Engine::Ref<Engine::Text> label;

    void Update() override;

private:
    std::int64_t shown_ = -1;
};

} // namespace Korvane::UI
