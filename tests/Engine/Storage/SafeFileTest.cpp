#include "Engine/Storage/SafeFile.h"

#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

TEST(SafeFile, KeepAsideNeverReusesAName) {
    TestSupport::TempHome home;
    auto file = home.path() / "save.data";
    std::vector<fs::path> kept;
    for (const char* content : {"one", "two", "three"}) {
        std::ofstream(file) << content;
        kept.push_back(Engine::SafeFile::KeepAside(file, "unreadable", Engine::SafeFile::Aside::Move));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(Engine::SafeFile::ReadAll(kept.back()), content);
    }
    EXPECT_NE(kept[0], kept[1]);
    EXPECT_NE(kept[1], kept[2]);
    EXPECT_EQ(kept[0].string().rfind(file.string() + ".unreadable-", 0), 0u);

    std::ofstream(file) << "four";
    auto copy = Engine::SafeFile::KeepAside(file, "before-import", Engine::SafeFile::Aside::Copy);
    EXPECT_EQ(Engine::SafeFile::ReadAll(file), "four");
    EXPECT_EQ(Engine::SafeFile::ReadAll(copy), "four");
    EXPECT_THROW(Engine::SafeFile::ReadAll(home.path() / "absent"), std::runtime_error);
}
