/*
 * Checks buying characters and levels with coins, and the handing out of default items when the
 * store component starts up. Purchases go through static PlayerStore calls that change the record
 * held by PlayerStorage, so the tests prepare that record, buy, and then look at coins and owned
 * items. Successful purchases are also read back from disk. The fixture supplies a world for the
 * component and a temporary home for the save.
 */
#include "PlayerInfo/PlayerStore.h"

#include "Engine/Core/GameObject.h"
#include "PlayerInfo/PlayerStorage.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

#include <gtest/gtest.h>

using Korvane::PlayerInfo::ItemType;
using Korvane::PlayerInfo::PlayerData;
using Korvane::PlayerInfo::PlayerStorage;
using Korvane::PlayerInfo::PlayerStore;
using Korvane::PlayerInfo::PriceItem;

namespace {

class PlayerStoreTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempHome home;
    void SetUp() override {
        WorldFixture::SetUp();
        PlayerStorage::Forget();
    }
    void TearDown() override {
        PlayerStorage::Forget();
        WorldFixture::TearDown();
    }
    // Drops the record in memory and reads it back from disk. Use it last in a test, since
    // references taken from CurrData before the call belong to the record being dropped.
    static PlayerData Saved() {
        PlayerStorage::Forget();
        return PlayerStorage::CurrData();
    }
};

struct BuyCase {
    const char* name;
    int coins;
    int cost;
    bool ownedBefore;
    bool bought;
    int coinsAfter;
};

class PlayerStoreBuy : public PlayerStoreTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(PlayerStoreBuy, PaysOnlyWhatItCanAndOnlyOnce) {
    const BuyCase& c = GetParam();
    for (ItemType type : {ItemType::Character, ItemType::Level}) {
        // Starts again from an empty record for the second item type, so the coins spent on the
        // character do not count against the level.
        PlayerStorage::SetCurrData({});
        PlayerData& data = PlayerStorage::CurrData();
        data.coins = c.coins;
        const PriceItem item{type, "Razor", "Razor", c.cost, ""};
        auto& owned = type == ItemType::Character ? data.unlockedCharacters : data.unlockedLevels;
        if (c.ownedBefore) owned.push_back("Razor");
        const bool bought = type == ItemType::Character ? PlayerStore::TryBuyCharacter(item) : PlayerStore::TryBuyLevel(item);
        EXPECT_EQ(bought, c.bought);
        EXPECT_EQ(PlayerStorage::CurrData().coins, c.coinsAfter);
        EXPECT_EQ(type == ItemType::Character ? PlayerStore::CheckCharacter(item) : PlayerStore::CheckLevel(item),
                  c.bought || c.ownedBefore);
        // Owning is a matter of being in the list, and a refused second purchase must not add the
        // name again.
        EXPECT_EQ(std::count(owned.begin(), owned.end(), "Razor"), (c.bought || c.ownedBefore) ? 1 : 0);
        if (c.bought) { EXPECT_EQ(Saved().coins, c.coinsAfter); } // the purchase is saved at once
    }
}

// The edges of the price check: 300 coins for a price of 300 leave 0, while 299 are refused and
// stay 299. A free item can be bought with no coins at all.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerStoreBuy,
                         ::testing::Values(BuyCase{"ExactlyEnough", 300, 300, false, true, 0},
                                           BuyCase{"OneShort", 299, 300, false, false, 299},
                                           BuyCase{"AlreadyOwned", 5000, 300, true, false, 5000},
                                           BuyCase{"Free", 0, 0, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerStoreTest, BuyingTheSameItemTwiceChargesItOnce) {
    PlayerStorage::CurrData().coins = 1000;
    const PriceItem item{ItemType::Character, "Brute", "Brute", 400, ""};
    EXPECT_TRUE(PlayerStore::TryBuyCharacter(item));
    EXPECT_FALSE(PlayerStore::TryBuyCharacter(item));
    // 1000 - 400 = 600; a second charge would leave 200.
    EXPECT_EQ(PlayerStorage::CurrData().coins, 600);
}

TEST_F(PlayerStoreTest, ANewPlayerGetsExactlyTheDefaultsAndAReturningOneKeepsHisOwn) {
    PlayerStorage::CurrData().unlockedLevels = {"Seeker"};
    auto& store = Engine::GameObject::Create("Store").AddComponent<PlayerStore>();
    // The first name is the one stored as owned, as the check for "Default" below shows; the
    // second does not reach the record.
    store.defaultCharacters = {{ItemType::Character, "Default", "Nightline", 0, ""}};
    store.defaultLevels = {{ItemType::Level, "Vega", "Vega", 0, ""}, {ItemType::Level, "Retro", "Retro", 0, ""}};
    Frames(1);
    // A further frame must not hand out the defaults again, or the lists below would hold
    // duplicates.
    Frames(1);
    EXPECT_EQ(PlayerStorage::CurrData().unlockedCharacters, std::vector<std::string>{"Default"});
    EXPECT_EQ(PlayerStorage::CurrData().unlockedLevels, (std::vector<std::string>{"Seeker", "Vega", "Retro"}));
}

} // namespace
