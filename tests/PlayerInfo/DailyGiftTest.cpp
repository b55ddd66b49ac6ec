/*
 * Checks the once-a-day coin gift, first as plain date arithmetic on a PlayerData record, then
 * through the menu component that pays it out and saves it. A record remembers the day of its last
 * gift in ticks, and a new gift needs a later day than that. The component tests share the static
 * PlayerStorage, so its cached record is dropped around each test.
 */
#include "PlayerInfo/DailyGift.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "PlayerInfo/PlayerStorage.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"
#include "UI/DailyGiftUI.h"

#include <gtest/gtest.h>

using Korvane::PlayerInfo::DailyGift;
using Korvane::PlayerInfo::PlayerData;

namespace {

TEST(DailyGift, DayTicksAreMidnightsInTheSavesTickUnit) {
    EXPECT_EQ(DailyGift::DayTicks(1, 1, 1), 0);
    // 719162 days lie between the two dates, so one day is 864000000000 ticks and one tick 100
    // nanoseconds.
    EXPECT_EQ(DailyGift::DayTicks(1970, 1, 1), 621355968000000000); // the Unix epoch in those ticks
    EXPECT_EQ(DailyGift::DayTicks(2024, 3, 1) - DailyGift::DayTicks(2024, 2, 28), 2 * DailyGift::kTicksPerDay); // leap day
    EXPECT_EQ(DailyGift::TodayTicks() % DailyGift::kTicksPerDay, 0);
}

TEST(DailyGift, OncePerCalendarDayAndNotAgainWhenTheClockGoesBack) {
    const auto day1 = DailyGift::DayTicks(2026, 12, 24), day2 = DailyGift::DayTicks(2026, 12, 25);
    PlayerData data;
    data.coins = 10;
    EXPECT_EQ(DailyGift::TryGrant(data, day1), DailyGift::kCoins);
    EXPECT_EQ(data.lastGiftDayTicks, day1);
    EXPECT_EQ(DailyGift::TryGrant(data, day1), 0);
    EXPECT_EQ(DailyGift::TryGrant(data, day2), DailyGift::kCoins);
    // The stamp is still day2, and day1 is not later, so moving the clock back and forth earns
    // nothing.
    EXPECT_EQ(DailyGift::TryGrant(data, day1), 0); // clock put back a day
    EXPECT_EQ(data.coins, 10 + 2 * DailyGift::kCoins);
    // A stamp from the middle of today (a record written elsewhere) counts as today's gift.
    PlayerData other;
    other.lastGiftDayTicks = day2 + DailyGift::kTicksPerDay / 2;
    // Midnight of day2 lies before the noon stamp, so the comparison refuses without rounding the
    // stamp to a day.
    EXPECT_EQ(DailyGift::TryGrant(other, day2), 0);
}

class DailyGiftUITest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempHome home;
    void SetUp() override {
        WorldFixture::SetUp();
        // Forgetting here makes the first access read from this test's home folder instead of
        // reusing an earlier test's record.
        Korvane::PlayerInfo::PlayerStorage::Forget();
    }
    void TearDown() override {
        // The world goes down first, so components that still use the record are gone before it is
        // dropped.
        WorldFixture::TearDown();
        Korvane::PlayerInfo::PlayerStorage::Forget();
    }
};

TEST_F(DailyGiftUITest, TheFirstMenuVisitOfTheDayPaysAndSavesTheNextDoesNot) {
    using Korvane::PlayerInfo::PlayerStorage;
    auto& passing = Engine::GameObject::Create("Gift");
    passing.AddComponent<Korvane::UI::DailyGiftUI>();
    Frames(60); // a level started from the command line leaves the menu at once
    // Removed after 60 frames, before the gift is due; the next component gets 100 frames, which
    // is enough for it to pay.
    Engine::DestroyImmediate(passing);
    EXPECT_EQ(PlayerStorage::CurrData().coins, 0);
    Engine::GameObject::Create("Gift").AddComponent<Korvane::UI::DailyGiftUI>();
    Frames(100);
    EXPECT_EQ(PlayerStorage::CurrData().coins, DailyGift::kCoins);
    PlayerStorage::Forget(); // the next visit reads the saved record
    Engine::GameObject::Create("Gift").AddComponent<Korvane::UI::DailyGiftUI>();
    Frames(100);
    EXPECT_EQ(PlayerStorage::CurrData().coins, DailyGift::kCoins);
    EXPECT_EQ(PlayerStorage::CurrData().lastGiftDayTicks, DailyGift::TodayTicks());
}

} // namespace
