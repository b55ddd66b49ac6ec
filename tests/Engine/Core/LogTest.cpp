/*
 * Collects messages through a log listener and checks that Info and Error both arrive in order,
 * and that nothing more arrives once the listener is removed.
 */
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

TEST(Log, ListenersReceiveEveryLevelUntilRemoved) {
    std::vector<std::pair<Engine::LogLevel, std::string>> seen;
    int id = Engine::Log::AddListener([&](Engine::LogLevel l, const std::string& m) { seen.emplace_back(l, m); });
    Engine::Log::Info("a");
    Engine::Log::Error("b");
    Engine::Log::RemoveListener(id);
    Engine::Log::Info("c");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, Engine::LogLevel::Info);
    EXPECT_EQ(seen[1].second, "b");
}
