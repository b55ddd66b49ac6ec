#pragma once
#include <cstdint>
#include <string>

namespace Korvane::PlayerInfo {

enum class ItemType { Character = 0, Level = 1 };

// The price entry of a car or a level theme.
struct PriceItem {
    ItemType itemType = ItemType::Character;
    std::string itemName;  // the unlock key kept in the save
    std::string itemAlias; // the name the player sees
    std::int32_t cost = 0; // coins
    std::string achievement_id;
};

} // namespace Korvane::PlayerInfo
