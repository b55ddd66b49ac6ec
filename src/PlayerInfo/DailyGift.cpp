/*
 * Decides whether a daily coin gift is due by comparing midnights as tick counts. TodayTicks
 * supplies the day, and TryGrant changes only the record it is given, so saving is left to the
 * caller.
 */
#include "PlayerInfo/DailyGift.h"

#include <chrono>
#include <ctime>

namespace Korvane::PlayerInfo {

std::int64_t DailyGift::DayTicks(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    constexpr std::int64_t kDaysFromYearOneTo1970 = 719162;
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    // 1970-01-01 has 0 days since the epoch and gives 719162 * 864000000000 = 621355968000000000.
    // 0001-01-01 gives 0.
    return (date.time_since_epoch().count() + kDaysFromYearOneTo1970) * kTicksPerDay;
}

std::int64_t DailyGift::TodayTicks() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return DayTicks(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
}

int DailyGift::TryGrant(PlayerData& data, std::int64_t todayTicks) {
    if (data.lastGiftDayTicks >= todayTicks) return 0;
    data.lastGiftDayTicks = todayTicks;
    data.coins += kCoins;
    return kCoins;
}

} // namespace Korvane::PlayerInfo
