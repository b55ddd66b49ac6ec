/*
 * Converts the player record to and from JSON and keeps the coin balance in range. ToJson writes
 * the members in a fixed order, and FromJson passes each one to a reader that leaves the default
 * when the member is absent or null and throws when its type is wrong. Coins are the exception: an
 * out-of-range whole number is clamped and logged. FromJson fills a local record, so a failure
 * leaves the caller's data as it was.
 */
#include "PlayerInfo/PlayerData.h"

#include "Engine/Core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <limits>
#include <stdexcept>

namespace Korvane::PlayerInfo {
namespace {

using Json = nlohmann::ordered_json;

Json DictToJson(PlayerData::Dict_string& dict) {
    // Must run before keys and values are read, since those two lists are what gets written. It
    // needs a mutable dictionary, which is why ToJson is not const.
    dict.OnBeforeSerialize();
    Json json = Json::object();
    json["keys"] = dict.keys;
    json["values"] = dict.values;
    return json;
}

// A member that is absent (or null) keeps the default.
const Json* Member(const Json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

void Expect(bool ok, const char* name, const char* what) {
    if (!ok) throw std::runtime_error(std::string("\"") + name + "\" must be " + what);
}

template <typename T>
void ReadInteger(const Json& object, const char* name, T& out) {
    const Json* v = Member(object, name);
    if (!v) return;
    // The parser stores non-negative whole numbers as unsigned, so they are compared as unsigned:
    // 9223372036854775808 would turn negative as an int64 and slip past the upper limit.
    // Fractions, even 5.0, are refused.
    bool fits = v->is_number_unsigned() ? v->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
              : v->is_number_integer()  ? v->get<std::int64_t>() >= std::numeric_limits<T>::min() &&
                                             v->get<std::int64_t>() <= std::numeric_limits<T>::max()
                                        : false;
    Expect(fits, name, "a whole number in range");
    out = v->get<T>();
}

void ReadStrings(const Json& object, const char* name, std::vector<std::string>& out) {
    const Json* v = Member(object, name);
    if (!v) return;
    Expect(v->is_array(), name, "an array of strings");
    out.clear();
    for (const auto& e : *v) {
        Expect(e.is_string(), name, "an array of strings");
        out.push_back(e.get<std::string>());
    }
}

void ReadDict(const Json& object, const char* name, PlayerData::Dict_string& out) {
    const Json* v = Member(object, name);
    if (!v) return;
    Expect(v->is_object(), name, "an object with \"keys\" and \"values\"");
    // Both lists are emptied so that an object lacking one of them does not keep old entries.
    // OnAfterDeserialize comes last because it needs both lists filled.
    out.keys.clear();
    out.values.clear();
    ReadStrings(*v, "keys", out.keys);
    ReadStrings(*v, "values", out.values);
    out.OnAfterDeserialize();
}

// Older builds could wrap the balance negative; such a save keeps the nearest valid balance.
void ReadCoins(const Json& object, std::int32_t& out) {
    const Json* v = Member(object, "coins");
    if (!v) return;
    Expect(v->is_number_integer(), "coins", "a whole number");
    const bool negative = v->is_number_integer() && !v->is_number_unsigned() && v->get<std::int64_t>() < 0;
    // A negative number must not be read as unsigned, where it would become huge and clamp to the
    // maximum. So -5 reads as 0, 3000000000 as 2147483647, and 120 stays 120 without a log line.
    const std::uint64_t magnitude = negative ? 0 : v->get<std::uint64_t>();
    const std::int32_t clamped = negative ? 0 : static_cast<std::int32_t>(std::min<std::uint64_t>(magnitude, PlayerData::kMaxCoins));
    if (negative || magnitude > static_cast<std::uint64_t>(PlayerData::kMaxCoins))
        Engine::Log::Error("The saved coin balance " + v->dump() + " is out of range; it reads as " + std::to_string(clamped));
    out = clamped;
}

} // namespace

void PlayerData::AddCoins(std::int64_t amount) {
    // The sum is made in 64 bits so that it cannot wrap before the clamp: 2147483600 + 100 becomes
    // 2147483647. Taking 50 from 30 leaves 0 and does not report the shortfall, so a price has to
    // be checked beforehand.
    coins = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t(coins) + amount, 0, kMaxCoins));
}

std::string PlayerData::ToJson(int indent) {
    // ordered_json keeps insertion order, so the order of these assignments is the order in the
    // save.
    Json json = Json::object();
    json["coins"] = coins;
    json["unlockedLevels"] = unlockedLevels;
    json["unlockedCharacters"] = unlockedCharacters;
    json["charactersInfo"] = DictToJson(charactersInfo);
    json["favTracks"] = DictToJson(favTracks);
    json["lastGiftDayTicks"] = lastGiftDayTicks;
    json["noAds"] = noAds;
    // A file name that is not valid UTF-8 must not make every later save fail.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

PlayerData PlayerData::FromJson(std::string_view text) {
    Json json = Json::parse(text);
    if (!json.is_object()) throw std::runtime_error("The player record must be a JSON object");
    PlayerData data;
    ReadCoins(json, data.coins);
    ReadStrings(json, "unlockedLevels", data.unlockedLevels);
    ReadStrings(json, "unlockedCharacters", data.unlockedCharacters);
    ReadDict(json, "charactersInfo", data.charactersInfo);
    ReadDict(json, "favTracks", data.favTracks);
    ReadInteger(json, "lastGiftDayTicks", data.lastGiftDayTicks);
    if (const Json* v = Member(json, "noAds")) {
        Expect(v->is_boolean(), "noAds", "true or false");
        data.noAds = v->get<bool>();
    }
    return data;
}

} // namespace Korvane::PlayerInfo
