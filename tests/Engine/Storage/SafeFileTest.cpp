/*
 * Checks reading whole files, setting a file aside under a fresh name, and the lock that gives one
 * holder a home folder. Read failures arrive as exceptions with a readable reason, while a refused
 * lock is an empty optional plus a busy flag that tells a held lock from an unusable folder.
 */
#include "Engine/Storage/SafeFile.h"

#include "Engine/Storage/HomeLock.h"

#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(SafeFile, KeepAsideNeverReusesAName) {
    TestSupport::TempHome home;
    auto file = home.path() / "save.data";
    std::vector<fs::path> kept;
    for (const char* content : {"one", "two", "three"}) {
        std::ofstream(file) << content;
        // Move empties the original place, so the next round can write a new file there, and the
        // returned path is the only way to the old content.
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

// A pipe at the save's place would block the reader for good; a folder is not a file either.
TEST(SafeFile, ReadingAPipeOrAFolderFailsAtOnceAndSaysWhatItIs) {
    TestSupport::TempHome home;
    auto pipe = home.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& [path, said] : {std::pair{pipe, "not a regular file"}, std::pair{home.path(), "is a folder"}}) {
        try {
            Engine::SafeFile::ReadAll(path);
            ADD_FAILURE() << path;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(said), std::string::npos) << e.what();
        }
    }
}

TEST(HomeLock, OneHolderAtATimeAndFreeAgainOnceReleased) {
    TestSupport::TempHome home;
    auto first = Engine::HomeLock::TryAcquire(home.path());
    ASSERT_TRUE(first.has_value());
    bool busy = false;
    // The holder is this same process and the attempt still fails; a plain POSIX fcntl record lock
    // would not refuse its own process.
    EXPECT_FALSE(Engine::HomeLock::TryAcquire(home.path(), &busy).has_value());
    EXPECT_TRUE(busy);
    first.reset();
    // The lock returned here is a temporary and is released when the statement ends.
    EXPECT_TRUE(Engine::HomeLock::TryAcquire(home.path(), &busy).has_value());
    // The flag was still true from the refused attempt, so a successful one has to clear it.
    EXPECT_FALSE(busy);
    // A folder that cannot hold the lock is not "busy": the caller goes on without it.
    EXPECT_FALSE(Engine::HomeLock::TryAcquire(home.path() / "absent", &busy).has_value());
    EXPECT_FALSE(busy);
}
