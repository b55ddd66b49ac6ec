#pragma once
#include "PlayerInfo/PlayerData.h"

#include <cstdint>

namespace Korvane::PlayerInfo {

// A few coins once per calendar day (the local clock's), on the first menu visit of the day.
// The record's lastGiftDayTicks holds the day of the last gift as ticks (100 ns since 0001-01-01)
// of its midnight.
class DailyGift {
public:
    static constexpr int kCoins = 50;
    static constexpr std::int64_t kTicksPerDay = 864000000000;

    // The local date of now, as ticks of its midnight.
    static std::int64_t TodayTicks();
    // The date as ticks of its midnight (proleptic Gregorian calendar).
    static std::int64_t DayTicks(int year, unsigned month, unsigned day);
    // Adds the gift to `data` unless it was already given on `todayTicks`' day or later (a clock
    // put back does not pay again); returns the coins added.
    static int TryGrant(PlayerData& data, std::int64_t todayTicks);
};

} // namespace Korvane::PlayerInfo
