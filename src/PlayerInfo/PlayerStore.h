#pragma once
#include "Managers/SingletonMonoBeh.h"
#include "PlayerInfo/PriceItem.h"

#include <vector>

namespace Korvane::PlayerInfo {

// Ownership and purchases of cars and level themes, kept in the player's save. The default items
// belong to every player.
class PlayerStore : public Managers::SingletonMonoBeh<PlayerStore> {
public:
    // Set by the template or scene that builds it.
    std::vector<PriceItem> defaultCharacters;
    std::vector<PriceItem> defaultLevels;

    static bool CheckCharacter(const PriceItem& item);
    static bool CheckLevel(const PriceItem& item);
    // False, changing nothing, when the item is owned already or the coins do not reach its price;
    // otherwise pays, records the item and saves.
    static bool TryBuyCharacter(const PriceItem& item);
    static bool TryBuyLevel(const PriceItem& item);

    // Grants the default items (the save is written with the next save).
    void Start() override;
};

} // namespace Korvane::PlayerInfo
