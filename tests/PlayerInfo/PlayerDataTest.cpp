/*
 * Checks how the player record is written to JSON and read back, and how its coin balance is kept
 * in range. Reading is lenient about absent, null or unknown members and about balances out of
 * range, but it throws on wrong types and broken structure. Dictionaries are stored as two
 * parallel lists, keys and values, which must have equal length.
 */
#include "PlayerInfo/PlayerData.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Korvane::PlayerInfo::PlayerData;

namespace {

// The adjacent raw strings join into one line without white space, so the text can be compared
// byte for byte with the output.
constexpr const char* defaultJson =
    R"({"coins":0,"unlockedLevels":[],"unlockedCharacters":[],"charactersInfo":{"keys":[],"values":[]},)"
    R"("favTracks":{"keys":[],"values":[]},"lastGiftDayTicks":0,"noAds":false})";

std::string ErrorOf(const std::string& json) {
    try {
        PlayerData::FromJson(json);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(PlayerData, DefaultRecordWritesEveryMemberInOrderWithoutWhiteSpace) {
    EXPECT_EQ(PlayerData{}.ToJson(), defaultJson);
    EXPECT_EQ(PlayerData::FromJson(defaultJson), PlayerData{});
}

TEST(PlayerData, FilledRecordUsesStandardEscapesAndParallelLists) {
    PlayerData data;
    data.coins = 2147483647;
    data.unlockedLevels = {"Neon", "Desert"};
    data.unlockedCharacters = {"Car1"};
    // Added before Car1_bodyColor but written after it: this dictionary is saved in key order, not
    // in the order of insertion.
    data.charactersInfo["Car1_diskColor"] = "00FF00FF";
    data.charactersInfo["Car1_bodyColor"] = "FF0000FF";
    data.favTracks.Add("/m/a \"b\"\\c\n.mp3", "");
    // Above 2^53, where a double can no longer hold every integer, so the value must stay an
    // integer both ways.
    data.lastGiftDayTicks = 638400000000000000;
    data.noAds = true;
    EXPECT_EQ(data.ToJson(),
              R"({"coins":2147483647,"unlockedLevels":["Neon","Desert"],"unlockedCharacters":["Car1"],)"
              R"("charactersInfo":{"keys":["Car1_bodyColor","Car1_diskColor"],"values":["FF0000FF","00FF00FF"]},)"
              R"("favTracks":{"keys":["/m/a \"b\"\\c\n.mp3"],"values":[""]},"lastGiftDayTicks":638400000000000000,)"
              R"("noAds":true})");
    EXPECT_EQ(PlayerData::FromJson(data.ToJson(2)), data);
}

TEST(PlayerData, ReadingMatchesByNameKeepsDefaultsForMissingAndIgnoresUnknown) {
    // The null and the absent members leave the defaults in place, and "values" may come before
    // "keys".
    auto data = PlayerData::FromJson(
        R"({"extra":{"x":1},"noAds":null,"favTracks":{"values":["v"],"keys":["k"]},"coins":12})");
    EXPECT_EQ(data.coins, 12);
    EXPECT_FALSE(data.noAds);
    EXPECT_TRUE(data.unlockedLevels.empty());
    ASSERT_NE(data.favTracks.TryGetValue("k"), nullptr);
    EXPECT_EQ(*data.favTracks.TryGetValue("k"), "v");
    EXPECT_EQ(PlayerData::FromJson("{}"), PlayerData{});
}

TEST(PlayerData, MismatchedKeyAndValueListsFailWithTheCounts) {
    EXPECT_EQ(ErrorOf(R"({"favTracks":{"keys":["a","b"],"values":[""]}})"),
              "there are 2 keys and 1 values after deserialization. Make sure that both key and value types are "
              "serializable.");
    // A list that is absent counts as empty, hence one key against zero values.
    EXPECT_EQ(ErrorOf(R"({"charactersInfo":{"keys":["a"]}})"),
              "there are 1 keys and 0 values after deserialization. Make sure that both key and value types are "
              "serializable.");
}

TEST(PlayerData, MalformedRecordsFail) {
    // In order: a repeated key, text for a number, a fraction, a number for a flag, a number among
    // names, a list for a dictionary, a list as the record, a missing closing brace and empty
    // input.
    for (const char* json : {R"({"favTracks":{"keys":["a","a"],"values":["",""]}})", R"({"coins":"7"})",
                             R"({"coins":1.5})", R"({"noAds":1})", R"({"unlockedLevels":[3]})",
                             R"({"favTracks":[]})", R"([])", R"({"coins":1)", ""})
        EXPECT_NE(ErrorOf(json), "no error") << json;
}

TEST(PlayerData, ABalanceOutOfRangeReadsAsTheNearestValidOne) {
    // 18446744073709551615 is 2^64 - 1. Forced into a signed 64-bit integer it would become -1 and
    // clamp to 0, so large unsigned values have to be recognised before the lower bound is
    // applied.
    const std::pair<const char*, std::int32_t> cases[] = {
        {R"({"coins":-1})", 0},
        {R"({"coins":-2147483648})", 0},
        {R"({"coins":2147483648})", 2147483647},
        {R"({"coins":18446744073709551615})", 2147483647},
        {R"({"coins":2147483647})", 2147483647},
    };
    for (auto [json, coins] : cases) EXPECT_EQ(PlayerData::FromJson(json).coins, coins) << json;
}

TEST(PlayerData, AddingCoinsSaturatesAtBothEnds) {
    struct Case {
        std::int32_t start;
        std::int64_t add;
        std::int32_t expected;
    };
    // The sum has to be formed in 64 bits and then clamped: 2147483600 + 100 = 2147483700 exceeds
    // the int32 maximum and becomes 2147483647, while 10 - 20 = -10 becomes 0.
    for (auto [start, add, expected] : {Case{10, 5, 15}, Case{2147483600, 100, 2147483647}, Case{2147483647, 2147483647, 2147483647},
                                        Case{10, -20, 0}, Case{0, -9223372036854775807LL, 0}}) {
        PlayerData data;
        data.coins = start;
        data.AddCoins(add);
        EXPECT_EQ(data.coins, expected) << start << " + " << add;
    }
}

TEST(PlayerData, AFileNameThatIsNotUtf8DoesNotStopSaving) {
    PlayerData data;
    // In UTF-8 the byte E9 opens a three-byte sequence, but a full stop follows, so the name is
    // invalid and a strict JSON writer would throw.
    data.favTracks.Add("/music/caf\xE9.mp3", ""); // a Latin-1 name from an old disk
    std::string json;
    ASSERT_NO_THROW(json = data.ToJson());
    // Only the entry's survival is checked, not its spelling, as the bad byte need not come back
    // unchanged.
    EXPECT_EQ(PlayerData::FromJson(json).favTracks.Count(), 1u);
}
