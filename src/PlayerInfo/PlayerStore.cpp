/*
 * Checks, sells and grants cars and levels by editing the lists of unlocked names in the record
 * held by PlayerStorage. Both kinds share the same helpers and differ just in which list is
 * passed. A purchase saves the record at once and then updates the saved-game copy, while Start
 * changes the record in memory and leaves writing it to a later save.
 */
#include "PlayerInfo/PlayerStore.h"

#include "Managers/GPGAutoCloudSaving.h"
#include "PlayerInfo/PlayerStorage.h"

#include <algorithm>

namespace Korvane::PlayerInfo {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool TryBuy(std::vector<std::string>& owned, const PriceItem& item) {
    // The caller's list lives inside this same record, so the coins and the new name are changed
    // together before the save.
    PlayerData& data = PlayerStorage::CurrData();
    if (Contains(owned, item.itemName) || data.coins < item.cost) return false;
    data.coins -= item.cost;
    owned.push_back(item.itemName);
    PlayerStorage::SaveLocal();
    // The saved-game copy pays too, or the merge (keeping the larger coin count) would undo it.
    Managers::GPGAutoCloudSaving::SyncAfterUnlock(item.cost);
    return true;
}

void Grant(std::vector<std::string>& owned, const std::vector<PriceItem>& items) {
    for (const PriceItem& item : items)
        if (!Contains(owned, item.itemName)) owned.push_back(item.itemName);
}

} // namespace

bool PlayerStore::CheckCharacter(const PriceItem& item) {
    return Contains(PlayerStorage::CurrData().unlockedCharacters, item.itemName);
}

bool PlayerStore::CheckLevel(const PriceItem& item) { return Contains(PlayerStorage::CurrData().unlockedLevels, item.itemName); }

bool PlayerStore::TryBuyCharacter(const PriceItem& item) { return TryBuy(PlayerStorage::CurrData().unlockedCharacters, item); }

bool PlayerStore::TryBuyLevel(const PriceItem& item) { return TryBuy(PlayerStorage::CurrData().unlockedLevels, item); }

void PlayerStore::Start() {
    PlayerData& data = PlayerStorage::CurrData();
    Grant(data.unlockedCharacters, defaultCharacters);
    Grant(data.unlockedLevels, defaultLevels);
}

} // namespace Korvane::PlayerInfo
