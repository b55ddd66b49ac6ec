/*
 * Checks moving a player record between machines through a plain JSON file, and the save command
 * of the built program. Two temporary homes, one after the other, play the two machines, and the
 * exported file is what passes between them. Import keeps the save it replaces, and a file it
 * refuses must leave the save folder exactly as it was. PlayerStorage keeps its record in memory
 * across homes, so the tests set or forget it themselves.
 */
#include "PlayerInfo/SaveTransfer.h"

#include "Engine/Storage/SafeFile.h"
#include "PlayerInfo/PlayerStorage.h"
#include "Support/LogCapture.h"
#include "Support/Shell.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>

using Korvane::PlayerInfo::PlayerData;
using Korvane::PlayerInfo::PlayerStorage;
using Korvane::PlayerInfo::SaveTransfer;
namespace fs = std::filesystem;

namespace {

PlayerData Record() {
    PlayerData data;
    data.coins = 420;
    data.unlockedCharacters = {"Car3"};
    data.favTracks.Add("/home/я/Music/Ça.flac", "");
    data.noAds = true;
    return data;
}

std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(SaveTransfer, ARecordMovesToAnotherMachine) {
    TestSupport::LogCapture quiet;
    // Lies outside both homes because it has to outlast the first one. The process number keeps
    // test runs at the same time from sharing a file.
    fs::path exported = fs::temp_directory_path() / ("korvane-export-" + std::to_string(::getpid()) + ".json");
    {
        TestSupport::TempHome oldMachine;
        PlayerStorage::SetCurrData(Record());
        ASSERT_TRUE(PlayerStorage::SaveLocal());
        EXPECT_NE(SaveTransfer::Export(exported).find(exported.string()), std::string::npos);
    }
    TestSupport::TempHome newMachine;
    // Replaces the record still in memory from the first machine and saves it, so that the import
    // has a different save to set aside.
    PlayerStorage::SetCurrData(PlayerData{});
    ASSERT_TRUE(PlayerStorage::SaveLocal());
    auto before = Engine::SafeFile::ReadAll(PlayerStorage::SaveFullPath());

    auto message = SaveTransfer::Import(exported);
    fs::remove(exported);
    PlayerStorage::Forget();
    EXPECT_EQ(PlayerStorage::CurrData(), Record());

    // The save that was there is kept beside it, unchanged.
    auto kept = message.substr(message.find("kept as ") + 8);
    EXPECT_EQ(fs::path(kept).parent_path(), PlayerStorage::SaveFullPath().parent_path());
    EXPECT_EQ(Engine::SafeFile::ReadAll(kept), before);
    PlayerStorage::Forget();
}

TEST(SaveTransfer, AMalformedFileIsRefusedAndChangesNothing) {
    TestSupport::LogCapture quiet;
    TestSupport::TempHome home;
    PlayerStorage::SetCurrData(Record());
    ASSERT_TRUE(PlayerStorage::SaveLocal());
    auto before = Engine::SafeFile::ReadAll(PlayerStorage::SaveFullPath());
    // In turn: JSON that breaks off, an object with none of a record's fields, a field of the
    // wrong type, and a track list with a key but no value.
    for (const char* text : {"{\"coins\":", "{\"name\":\"not a save\"}", "{\"coins\":\"many\"}",
                             "{\"coins\":1,\"favTracks\":{\"keys\":[\"a\"],\"values\":[]}}"}) {
        auto file = home.path() / "in.json";
        std::ofstream(file) << text;
        auto error = ErrorOf([&] { SaveTransfer::Import(file); });
        EXPECT_NE(error.find("is not a player record"), std::string::npos) << text << ": " << error;
        EXPECT_NE(error.find("nothing was changed"), std::string::npos) << text;
    }
    EXPECT_EQ(Engine::SafeFile::ReadAll(PlayerStorage::SaveFullPath()), before);
    // Counts the entries in the save folder: just the save itself, so neither a kept copy nor a
    // temporary file was left by the refused imports.
    EXPECT_EQ(std::distance(fs::directory_iterator(PlayerStorage::SaveFullPath().parent_path()), fs::directory_iterator()), 1);
    PlayerStorage::Forget();
}

TEST(SaveTransfer, ExportWithoutASaveSaysSo) {
    TestSupport::LogCapture quiet;
    TestSupport::TempHome home;
    EXPECT_NE(ErrorOf([&] { SaveTransfer::Export(home.path() / "out.json"); }).find("There is no save"), std::string::npos);
    EXPECT_FALSE(fs::exists(home.path() / "out.json"));
    PlayerStorage::Forget();
}

TEST(SaveCommand, PrintsTheSavePathAndRefusesBadUse) {
    TestSupport::TempHome home;
    auto out = TestSupport::Shell(std::string(KORVANE_BINARY) + " save --path");
    EXPECT_EQ(out, (home.path() / "data" / "playerData.data").string() + "\n");
    // The import option lacks its file name, so the program has to exit with a failure, which
    // Shell reports by throwing.
    EXPECT_THROW(TestSupport::Shell(std::string(KORVANE_BINARY) + " save --import 2>/dev/null"), std::runtime_error);
}
