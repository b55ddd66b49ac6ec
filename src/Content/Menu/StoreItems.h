#pragma once
#include "PlayerInfo/PriceItem.h"

#include <string>
#include <vector>

namespace Korvane::Content {

// The price entries of the cars (in gallery order, one per car design; the first is every
// player's) and of the level themes.
std::vector<PlayerInfo::PriceItem> CarPriceItems();
PlayerInfo::PriceItem LevelPriceItem(const std::string& theme);
// The registered level themes in the level gallery's order: the free ones first, then by price
// (themes without a price entry last, in the theme list's order).
std::vector<std::string> LevelGalleryThemes();
// What a new player owns.
std::vector<PlayerInfo::PriceItem> DefaultCharacters();
std::vector<PlayerInfo::PriceItem> DefaultLevels();

} // namespace Korvane::Content
