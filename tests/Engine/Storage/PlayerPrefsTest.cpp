/*
 * Checks stored preferences, atomic file replacement and the data folders against a temporary home
 * directory. Each test builds its TempHome before anything else, because the paths it goes on to
 * use are expected under that root. Preferences are shared static state: setters change memory,
 * Save writes it to the file, and Reload drops the memory and reads the file again. Only a value
 * that outlives Reload has therefore reached the disk.
 */
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Support/TempHome.h"

#include <fstream>
#include <gtest/gtest.h>

using Engine::PlayerPrefs;

TEST(PlayerPrefs, TypedEntriesWithDefaultsSurviveASaveAndReload) {
    TestSupport::TempHome home;
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
    PlayerPrefs::SetInt("i", -3);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "Émilie");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("i", 0), -3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f", 0), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "Émilie");
    // A key read as another type than stored gives the reader's default.
    EXPECT_EQ(PlayerPrefs::GetInt("s", 11), 11);
    EXPECT_EQ(PlayerPrefs::FilePath().parent_path(), home.path() / "config");
}

TEST(PlayerPrefs, UnsavedChangesAreNotWrittenAndACorruptFileGivesDefaults) {
    TestSupport::TempHome home;
    PlayerPrefs::SetInt("a", 1);
    // With no Save before it, this throws away the value that was set in memory only.
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Reload opens it.
    std::ofstream(PlayerPrefs::FilePath()) << "{ not json";
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5);
    // The damaged file is kept for the player to look at, and a save writes a fresh one.
    int kept = 0;
    // rfind with position 0 can match only at the start of the name, so each name with the prefix
    // adds 1 and others add 0.
    for (const auto& e : std::filesystem::directory_iterator(PlayerPrefs::FilePath().parent_path()))
        kept += e.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0;
    EXPECT_EQ(kept, 1);
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath()));
}

TEST(PlayerPrefs, AnEntryOfTheWrongShapeCostsOnlyItself) {
    TestSupport::TempHome home;
    // "text" promises an int but holds a string, "bare" has no type wrapper and "empty" names no
    // type. Those three are dropped while their neighbours load.
    std::ofstream(PlayerPrefs::FilePath())
        << R"({"good": {"int": 4}, "text": {"int": "four"}, "bare": 5, "empty": {}, "name": {"string": "x"}})";
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("good", 0), 4);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "x");
    for (const char* key : {"text", "bare", "empty"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("good", 0), 4);
}

TEST(AtomicFile, ReplacesContentsAndLeavesNoTemporaryFile) {
    TestSupport::TempHome home;
    auto file = home.path() / "x.txt";
    ASSERT_TRUE(Engine::WriteFileAtomically(file, "one"));
    ASSERT_TRUE(Engine::WriteFileAtomically(file, "two"));
    std::ifstream in(file);
    std::string s((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(s, "two");
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(home.path())) entries += e.is_regular_file() ? 1 : 0;
    // A temporary file left beside the target would make this 2.
    EXPECT_EQ(entries, 1);
    // A missing parent folder is reported as false; it is neither created nor thrown about.
    EXPECT_FALSE(Engine::WriteFileAtomically(home.path() / "no-such-dir" / "y", "z"));
}

TEST(DataFolders, KorvaneHomePutsEveryFolderUnderOneRoot) {
    TestSupport::TempHome home;
    EXPECT_EQ(Engine::DataFolders::Config(), home.path() / "config");
    EXPECT_EQ(Engine::DataFolders::Data(), home.path() / "data");
    EXPECT_EQ(Engine::DataFolders::Cache(), home.path() / "cache");
    EXPECT_TRUE(std::filesystem::is_directory(Engine::DataFolders::Pictures()));
    EXPECT_TRUE(Engine::DataFolders::Music().empty());
    std::filesystem::create_directories(home.path() / "music");
    EXPECT_EQ(Engine::DataFolders::Music().size(), 1u);
}
