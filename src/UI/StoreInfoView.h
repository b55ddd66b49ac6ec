#pragma once
#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine
namespace Korvane::PlayerInfo {
struct PriceItem;
}

namespace Korvane::UI {

// What a gallery screen shows of its current entry: the name, and the Select button when the
// player owns it, else its price tag (a lock, a coin and the cost) and the Buy button.
struct StoreInfoView {
    Engine::Ref<Engine::Text> nameLabel;
    Engine::Ref<Engine::Text> costLabel;
    Engine::Ref<Engine::GameObject> buyButton;
    Engine::Ref<Engine::GameObject> selectButton;
    Engine::Ref<Engine::GameObject> priceTag; // the lock, the coin and the cost

    void Show(const PlayerInfo::PriceItem& item, bool owned) const;
};

} // namespace Korvane::UI
