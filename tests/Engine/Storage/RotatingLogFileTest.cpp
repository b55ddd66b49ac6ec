/*
 * Checks that a size-limited log moves its file aside before a line would pass the limit, and that
 * appends from several threads do not mix. The results are read back from disk after the appends,
 * by size and by content.
 */
#include "Engine/Storage/RotatingLogFile.h"

#include "Engine/Storage/SafeFile.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(RotatingLogFile, MovesTheFileAsideBeforeItPassesItsLimitKeepingOneOldFile) {
    TestSupport::TempHome home;
    Engine::RotatingLogFile log(home.path() / "log.txt", 100);
    const std::string line(40, 'a');
    ASSERT_TRUE(log.Append(line)); // 40
    ASSERT_TRUE(log.Append(line)); // 80
    EXPECT_FALSE(std::filesystem::exists(log.OldPath()));
    ASSERT_TRUE(log.Append("third" + std::string(35, 'b'))); // would be 120: rotates first
    EXPECT_EQ(std::filesystem::file_size(log.OldPath()), 80u);
    EXPECT_EQ(Engine::SafeFile::ReadAll(log.path()), "third" + std::string(35, 'b'));
    // The file holds 40 bytes here. The first line makes 80, the second would make 120 and so
    // rotates again, replacing the old file, and the third ends at 80.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(log.Append(line));
    EXPECT_LE(std::filesystem::file_size(log.path()), 100u);
    EXPECT_LE(std::filesystem::file_size(log.OldPath()), 100u);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "log.txt.2")); // one old file only
}

TEST(RotatingLogFile, LinesFromManyThreadsStayWhole) {
    TestSupport::TempHome home;
    Engine::RotatingLogFile log(home.path() / "log.txt", 1 << 20);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 200; ++i) log.Append(std::string(50, static_cast<char>('a' + t)) + "\n");
        });
    for (auto& th : threads) th.join();
    const std::string text = Engine::SafeFile::ReadAll(log.path());
    EXPECT_EQ(text.size(), 4u * 200u * 51u);
    // A line is 50 equal letters and a newline, so each multiple of 51 must start a new one.
    for (std::size_t at = 0; at < text.size(); at += 51)
        EXPECT_EQ(text.substr(at, 50), std::string(50, text[at])) << at;
}

} // namespace
