/*
 * Checks that the shuffle keeps all entries, favours no order and draws no random number when
 * there is nothing to reorder. A counting generator shows the draws, while seeded standard
 * generators make the statistical checks repeatable.
 */
#include "SoundUtils/RandomExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// A generator that counts its draws.
struct CountingZero {
    using result_type = unsigned;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<unsigned>::max(); }
    int draws = 0;
    result_type operator()() {
        ++draws;
        return 0;
    }
};

} // namespace

TEST(RandomExtensions, ZeroOrOneEntriesStayAndDrawNothing) {
    CountingZero rng;
    std::vector<int> none, one{7};
    SoundUtils::RandomExtensions::Shuffle(rng, std::span(none));
    SoundUtils::RandomExtensions::Shuffle(rng, std::span(one));
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(rng.draws, 0);
}

// Fisher-Yates gives every order the same chance; the naive swap-with-any-index shuffle does not
// (for three entries it favours some orders 5:4).
TEST(RandomExtensions, EveryOrderIsEquallyLikely) {
    std::mt19937 rng(7);
    std::map<std::string, int> counts;
    for (int i = 0; i < 60000; ++i) {
        std::string letters = "abc";
        SoundUtils::RandomExtensions::Shuffle(rng, std::span(letters));
        ++counts[letters];
    }
    // An order that never came up has no map entry, so the loop below could not notice it; the
    // count of 3! = 6 does.
    ASSERT_EQ(counts.size(), 6u);
    // 60000 / 6 = 10000, with a standard deviation of about 91, so 400 leaves ample room for
    // chance. The naive shuffle would give about 8889 or 11111 and fail.
    for (const auto& [order, n] : counts) EXPECT_NEAR(n, 10000, 400) << order;
}

TEST(RandomExtensions, KeepsEveryEntry) {
    std::mt19937 rng(42);
    std::vector<int> values(100);
    for (int i = 0; i < 100; ++i) values[i] = i;
    auto shuffled = values;
    SoundUtils::RandomExtensions::Shuffle(rng, std::span(shuffled));
    // The identity order is possible but has a chance of only 1 in 100!, so a match means that
    // nothing was shuffled.
    EXPECT_NE(shuffled, values);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, values);
}
