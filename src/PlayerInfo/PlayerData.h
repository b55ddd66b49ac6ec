#pragma once
#include "PlayerInfo/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::PlayerInfo {

// Everything the player owns or chose that must survive a restart.
class PlayerData {
public:
    class Dict_string : public SerializableDictionary<std::string, std::string> {};

    std::int32_t coins = 0;
    std::vector<std::string> unlockedLevels;
    std::vector<std::string> unlockedCharacters;
    Dict_string charactersInfo; // car name + "_bodyColor"/"_diskColor" -> RRGGBBAA
    Dict_string favTracks;      // track path -> ""
    std::int64_t lastGiftDayTicks = 0;
    bool noAds = false;

    static constexpr std::int32_t kMaxCoins = 2147483647;
    // Adds (or with a negative amount takes) coins; the balance stays within 0..kMaxCoins.
    void AddCoins(std::int64_t amount);

    // The save's JSON: fixed member order, no white space unless an indent is given.
    std::string ToJson(int indent = -1);
    // Members matched by name; missing ones keep their defaults, unknown ones are ignored.
    // A coin balance outside 0..kMaxCoins is clamped (and logged).
    // Throws on malformed JSON, wrong value types or mismatched key and value lists.
    static PlayerData FromJson(std::string_view json);

    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

} // namespace Korvane::PlayerInfo
