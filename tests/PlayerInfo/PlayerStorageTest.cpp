/*
 * Exercises how the player record is saved, loaded and recovered, each test working in a temporary
 * home folder. The usual path is to set a record, save it, call Forget to drop the copy in memory,
 * and load again, so that what gets compared has really passed through the file. PlayerStorage
 * holds its current record in static state that outlives a test, which is why the fixture resets
 * it before and after. The source returned by LoadFrom tells which way a load went: the save, the
 * fallback, a restored copy, a new record or an unreadable file. A second fixture checks the
 * encrypted format against the openssl command line in both directions.
 */
#include "PlayerInfo/PlayerStorage.h"

#include "Engine/Storage/SafeFile.h"
#include "PlayerInfo/Crypto.h"
#include "PlayerInfo/SaveKeyConfig.h"
#include "Support/LogCapture.h"
#include "Support/Shell.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <chrono>
#include <sys/wait.h>
#include <unistd.h>

using Korvane::PlayerInfo::PlayerData;
using Korvane::PlayerInfo::PlayerStorage;
using Korvane::PlayerInfo::SaveKeyConfig;
using Engine::LogLevel;
using Source = PlayerStorage::LoadSource;
namespace fs = std::filesystem;

namespace {

class PlayerStorageTest : public ::testing::Test {
protected:
    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order they are declared.
    TestSupport::TempHome home;
    fs::path dir = home.path() / "saves";
    fs::path file = dir / "playerData.data";
    fs::path fallback = home.path() / "fallback.data";

    // Forget makes the test's first load start from disk rather than from a record an earlier test
    // left in memory. The fallback's folder is the temporary home itself, so just the saves folder
    // has to be created.
    void SetUp() override {
        fs::create_directory(dir);
        PlayerStorage::Forget();
    }
    // Runs while the temporary home still exists, since the fixture's members are destroyed after
    // TearDown.
    void TearDown() override { PlayerStorage::Forget(); }

    // The unnamed stream is closed at the end of the statement, so the content is in the file
    // before the caller's next line loads it. Binary mode keeps the bytes as given.
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    static std::string Read(const fs::path& p) { return Engine::SafeFile::ReadAll(p); }

    // Gives bare names, so callers join them with dir to open one. They are sorted because a
    // directory iterator promises no order.
    std::vector<fs::path> FilesBeside() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(file.parent_path())) files.push_back(e.path().filename());
        std::sort(files.begin(), files.end());
        return files;
    }

    // Has paths in several scripts and a tick count that needs a 64-bit integer, so a round trip
    // that mangles UTF-8 or narrows numbers breaks the equality checks. It returns a fresh value
    // on each call, so a test can alter its own record and still compare with the original.
    static PlayerData Sample() {
        PlayerData data;
        data.coins = 1234;
        data.unlockedLevels = {"Neon"};
        data.unlockedCharacters = {"Car1", "Car2"};
        data.charactersInfo["Car1_bodyColor"] = "FF8000FF";
        data.favTracks.Add("/home/игрок/Musik/Émilie – Ça va.flac", "");
        data.favTracks.Add("/home/p/音楽/曲.mp3", "");
        data.lastGiftDayTicks = 638400000000000000;
        return data;
    }
};

} // namespace

TEST_F(PlayerStorageTest, FirstStartGivesADefaultRecord) {
    TestSupport::LogCapture log;
    // Neither path exists here. That is an ordinary first start, so it may leave an information
    // line but no error.
    EXPECT_EQ(PlayerStorage::LoadFrom(file, fallback), Source::NewRecord);
    const auto& data = PlayerStorage::CurrData();
    EXPECT_EQ(data.coins, 0);
    EXPECT_TRUE(data.unlockedLevels.empty() && data.unlockedCharacters.empty());
    EXPECT_EQ(data.favTracks.Count(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_GE(log.Count(LogLevel::Info), 1);
    EXPECT_FALSE(fs::exists(file)); // loading never writes
}

TEST_F(PlayerStorageTest, NonAsciiFavouritesSurviveASaveAndALoad) {
    PlayerStorage::SetCurrData(Sample());
    ASSERT_TRUE(PlayerStorage::SaveTo(file));
    // Without this the comparison could be met by the record still in memory.
    PlayerStorage::Forget();
    EXPECT_EQ(PlayerStorage::LoadFrom(file, fallback), Source::SaveFile);
    EXPECT_EQ(PlayerStorage::CurrData(), Sample());
    EXPECT_TRUE(PlayerStorage::CurrData().favTracks.ContainsKey("/home/игрок/Musik/Émilie – Ça va.flac"));
}

TEST_F(PlayerStorageTest, TwoSavesDifferYetLoadTheSame) {
    PlayerStorage::SetCurrData(Sample());
    auto first = PlayerStorage::GetSerializedData();
    auto second = PlayerStorage::GetSerializedData();
    // The record is the same both times, so the difference comes from the encryption, which stores
    // its IV in front of the data.
    EXPECT_NE(first, second);
    // The Base64 has to stay on one line; the command-line tests below decode it with -A, which
    // expects that.
    EXPECT_EQ(first.find('\n'), std::string::npos);
    EXPECT_EQ(PlayerStorage::GetDeserializedData(first), Sample());
    EXPECT_EQ(PlayerStorage::GetDeserializedData(second), Sample());
}

TEST_F(PlayerStorageTest, MissingNoAdsLoadsAsFalse) {
    auto json = R"({"coins":7,"unlockedLevels":["Neon"],"lastGiftDayTicks":3})";
    // Encrypts hand-written JSON with the current password instead of going through SaveTo, so the
    // test decides exactly which fields are absent.
    Write(file, Crypto::EncryptStringAES(json, SaveKeyConfig::Current().password));
    EXPECT_EQ(PlayerStorage::LoadFrom(file, fallback), Source::SaveFile);
    EXPECT_EQ(PlayerStorage::CurrData().coins, 7);
    EXPECT_FALSE(PlayerStorage::CurrData().noAds);
}

// Every unreadable save loads as a new record, logs why, and is kept aside before a save can replace it.
TEST_F(PlayerStorageTest, AnUnreadableSaveIsKeptAsideAndLogged) {
    // The second string is a part of the error line that tells this failure from the others.
    struct Case {
        std::string content;
        std::string logged;
    };
    // The cases fail at different stages. "AAA=" decodes to two bytes, fewer than the four of the
    // length prefix, while the mismatched record decrypts and parses but has one key and no value
    // to go with it.
    auto withOtherKey = Crypto::EncryptStringAES("{}", "not the password");
    auto mismatched = Crypto::EncryptStringAES(R"({"coins":5,"favTracks":{"keys":["a"],"values":[]}})",
                                               SaveKeyConfig::Current().password);
    const Case cases[] = {
        {"AAA=", "Stream did not contain properly formatted byte array"},
        {withOtherKey, "Padding"},
        {mismatched, "there are 1 keys and 0 values after deserialization"},
        {"", "cipherText"},
    };
    for (const auto& c : cases) {
        // Empties the folder first, or the copy kept by the previous case would break the check
        // that exactly one file is left.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        Write(file, c.content);
        TestSupport::LogCapture log;
        EXPECT_EQ(PlayerStorage::LoadFrom(file, fallback), Source::Unreadable) << c.logged;
        // Nothing of a half-read record may remain: the mismatched case carries 5 coins, yet the
        // result must equal a default record.
        EXPECT_EQ(PlayerStorage::CurrData(), PlayerData{});
        EXPECT_EQ(log.Count(LogLevel::Error, c.logged), 1) << c.logged;

        // The load itself has to free the name. Waiting for the next save would put the old
        // content at risk of being replaced.
        ASSERT_FALSE(fs::exists(file)) << c.logged;
        auto files = FilesBeside();
        ASSERT_EQ(files.size(), 1u);
        // Searching backwards from position 0 can match at the start alone, so this tests for a
        // prefix; the rest of the name varies.
        EXPECT_EQ(files[0].string().rfind("playerData.data.unreadable-", 0), 0u);
        EXPECT_EQ(Read(dir / files[0]), c.content);
        // The log must also name the kept file in full, so that a player can find it.
        EXPECT_EQ(log.Count(LogLevel::Error, (dir / files[0]).string()), 1);

        // The next save writes a new file and leaves the kept one alone.
        PlayerStorage::CurrData().coins = 3;
        ASSERT_TRUE(PlayerStorage::SaveTo(file));
        EXPECT_EQ(Read(dir / files[0]), c.content);
    }
}

// Not only a save that cannot be decrypted: one that cannot be read at all goes aside too, before
// a save could replace it.
TEST_F(PlayerStorageTest, ASaveThatCannotBeReadIsKeptAsideToo) {
    fs::create_directory(file); // reading it fails as reading a damaged disk would
    // Finding this file again under the new name shows that the entry was renamed whole, not
    // deleted and made anew.
    Write(file / "inside", "kept");
    TestSupport::LogCapture log;
    EXPECT_EQ(PlayerStorage::LoadFrom(file, fallback), Source::Unreadable);
    EXPECT_FALSE(fs::exists(file));
    auto files = FilesBeside();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].string().rfind("playerData.data.unreadable-", 0), 0u);
    EXPECT_EQ(Read(dir / files[0] / "inside"), "kept");
    PlayerStorage::CurrData().coins = 3;
    // Would fail if the directory were still in place, because a file cannot be renamed over a
    // directory.
    EXPECT_TRUE(PlayerStorage::SaveTo(file));
}

TEST_F(PlayerStorageTest, SavingReplacesTheFileWholeAndAFailedSaveLeavesItIntact) {
    PlayerStorage::SetCurrData(Sample());
    ASSERT_TRUE(PlayerStorage::SaveTo(file));
    auto before = Read(file);
    EXPECT_EQ(FilesBeside(), std::vector<fs::path>{"playerData.data"}); // no temporary left behind

    // Block the temporary file's name, so the write fails before the rename.
    fs::create_directory(dir / ("playerData.data.tmp-" + std::to_string(::getpid())));
    // Makes the record in memory differ from the file, so a save that got through in spite of the
    // block would show.
    PlayerStorage::CurrData().coins = 99;
    TestSupport::LogCapture log;
    EXPECT_FALSE(PlayerStorage::SaveTo(file));
    EXPECT_EQ(log.Count(LogLevel::Error, "Saving the player record failed"), 1);
    // Compares the encrypted bytes. Since two saves of one record differ, equal bytes mean that
    // the file was not rewritten at all.
    EXPECT_EQ(Read(file), before);
    EXPECT_EQ(PlayerStorage::GetDeserializedData(Read(file)), Sample());
}

TEST_F(PlayerStorageTest, FallbackIsReadButNeverWritten) {
    PlayerStorage::SetCurrData(Sample());
    // SaveTo serves here just to build a valid file at the fallback path; the load below then
    // finds no save and turns to it.
    ASSERT_TRUE(PlayerStorage::SaveTo(fallback));
    PlayerStorage::Forget();
    EXPECT_EQ(PlayerStorage::LoadFrom(file, fallback), Source::Fallback);
    EXPECT_EQ(PlayerStorage::CurrData(), Sample());

    // A damaged fallback is not moved: no save goes there.
    Write(fallback, "AAA=");
    // LoadFrom reads the disk again even though a record is already held, so no Forget is needed
    // before it.
    EXPECT_EQ(PlayerStorage::LoadFrom(file, fallback), Source::Unreadable);
    EXPECT_EQ(Read(fallback), "AAA=");
}

TEST_F(PlayerStorageTest, LocalSaveGoesToTheDataFolderAndIsLoadedLazily) {
    auto path = PlayerStorage::SaveFullPath();
    EXPECT_EQ(path.filename(), "playerData.data");
    EXPECT_EQ(path.string().rfind(home.path().string(), 0), 0u);
    EXPECT_NE(path, PlayerStorage::FallbackPath());

    // CurrData returns a reference to the shared record, so the assignment changes what SaveLocal
    // writes.
    PlayerStorage::CurrData().coins = 77; // first read loads (nothing there yet)
    ASSERT_TRUE(PlayerStorage::SaveLocal());
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(fs::exists(PlayerStorage::FallbackPath()));
    PlayerStorage::Forget();
    // Asking for the record is what triggers the load after Forget, so LastLoadSource is checked
    // after this line and not before.
    EXPECT_EQ(PlayerStorage::CurrData().coins, 77);
    EXPECT_EQ(PlayerStorage::LastLoadSource(), Source::SaveFile);
}

// The file format is plain OpenSSL: PBKDF2-HMAC-SHA1 x1000 key, AES-256-CBC, PKCS#7, [len][iv][data] in Base64.
class OpensslInterop : public PlayerStorageTest {
protected:
    // Derives the AES key outside the program from the configured password and salt. The tool
    // prints hex bytes with separators, so the digits alone are kept: 32 bytes give 64 of them, in
    // the form that -K takes.
    std::string Key() {
        const auto& config = SaveKeyConfig::Current();
        auto out = TestSupport::Shell("openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:'" + config.password +
                                      "' -kdfopt salt:'" + config.salt + "' -kdfopt iter:1000 PBKDF2");
        std::string hex;
        for (char c : out)
            if (std::isxdigit(static_cast<unsigned char>(c))) hex.push_back(c);
        EXPECT_EQ(hex.size(), 64u) << out;
        return hex;
    }
    // Quotes the path for the shell, so a space in the temporary folder's name does not split the
    // argument.
    std::string In(const std::string& name) { return "'" + (dir / name).string() + "'"; }
};

TEST_F(OpensslInterop, OurSaveDecryptsWithTheCommandLine) {
    PlayerStorage::SetCurrData(Sample());
    ASSERT_TRUE(PlayerStorage::SaveTo(file));
    TestSupport::Shell("openssl base64 -d -A -in " + In("playerData.data") + " -out " + In("all.bin"));
    // The decoded file has the length in bytes 0 to 3, the IV in bytes 4 to 19 and the ciphertext
    // from byte 20. The last 16 of the first 20 bytes are therefore the IV.
    auto iv = TestSupport::Shell("head -c 20 " + In("all.bin") + " | tail -c 16 | od -An -tx1 | tr -d ' \\n'");
    // The length 16 as a little-endian 32-bit number is the bytes 10 00 00 00.
    EXPECT_EQ(TestSupport::Shell("head -c 4 " + In("all.bin") + " | od -An -tx1 | tr -d ' \\n'"), "10000000");
    // tail counts from one, so +21 starts at offset 20, right after the IV.
    TestSupport::Shell("tail -c +21 " + In("all.bin") + " > " + In("cipher.bin"));
    auto plain = TestSupport::Shell("openssl enc -d -aes-256-cbc -K " + Key() + " -iv " + iv + " -in " + In("cipher.bin"));
    EXPECT_EQ(plain, Sample().ToJson());
}

TEST_F(OpensslInterop, AFileBuiltWithTheCommandLineLoads) {
    auto json = Sample().ToJson();
    Write(dir / "plain.json", json);
    // Prints 32 hex digits and a newline. The newline is cut off next, since it would end the
    // openssl command early and upset the loop that takes digits in pairs.
    auto iv = TestSupport::Shell("openssl rand -hex 16");
    iv.erase(iv.find_last_not_of("\n") + 1);
    std::string header = "\\020\\000\\000\\000"; // octal: the shell's printf has no hex escapes
    for (std::size_t i = 0; i < iv.size(); i += 2) {
        char octal[8];
        // Turns two hex digits into one escape: "ff" is 255 and becomes \377. Three digits are
        // always written, so a digit that follows cannot be taken into the escape.
        std::snprintf(octal, sizeof octal, "\\%03o", std::stoi(iv.substr(i, 2), nullptr, 16));
        header += octal;
    }
    // This creates the file and the encryption below appends to it, so the header has to be
    // written first.
    TestSupport::Shell("printf '" + header + "' > " + In("all.bin"));
    TestSupport::Shell("openssl enc -aes-256-cbc -K " + Key() + " -iv " + iv + " -in " + In("plain.json") + " >> " +
                       In("all.bin"));
    TestSupport::Shell("openssl base64 -A -in " + In("all.bin") + " -out " + In("playerData.data"));
    EXPECT_EQ(PlayerStorage::LoadFrom(file, fallback), Source::SaveFile);
    EXPECT_EQ(PlayerStorage::CurrData(), Sample());
}

// A save written with a wrong key is kept aside; once the key is right again, the good save that
// was kept aside before comes back instead of a new record.
TEST_F(PlayerStorageTest, AnUnreadableSaveGivesWayToTheNewestReadableOneKeptAside) {
    auto encrypt = [](PlayerData data) { return Crypto::EncryptStringAES(data.ToJson(), SaveKeyConfig::Current().password); };
    PlayerData older, newer;
    older.coins = 100;
    newer.coins = 200;
    Write(dir / "playerData.data.unreadable-20260101-000000", encrypt(older));
    Write(dir / "playerData.data.before-import-20260102-000000", encrypt(newer));
    // The most recent of the kept files, but under another key: the search has to pass over it and
    // go on to the next.
    Write(dir / "playerData.data.unreadable-20260103-000000", Crypto::EncryptStringAES("{}", "a wrong key"));
    const auto now = fs::file_time_type::clock::now();
    // The files were written moments apart, so their ages are set by hand to three, two and one
    // hours, in the same order as the dates in their names.
    fs::last_write_time(dir / "playerData.data.unreadable-20260101-000000", now - std::chrono::hours(3));
    fs::last_write_time(dir / "playerData.data.before-import-20260102-000000", now - std::chrono::hours(2));
    fs::last_write_time(dir / "playerData.data.unreadable-20260103-000000", now - std::chrono::hours(1));
    Write(file, Crypto::EncryptStringAES(R"({"coins":7})", "a wrong key"));

    TestSupport::LogCapture log;
    EXPECT_EQ(PlayerStorage::LoadFrom(file, fallback), Source::Restored);
    // The one-hour-old file does not decrypt, so the two-hour-old one with 200 coins wins over the
    // three-hour-old one with 100.
    EXPECT_EQ(PlayerStorage::CurrData().coins, 200);
    EXPECT_EQ(log.Count(LogLevel::Info, "Restored the player record from"), 1);
    // The restored record is the save again, and the unreadable one is kept, not lost.
    EXPECT_EQ(PlayerStorage::GetDeserializedData(Read(file)).coins, 200);
    // Three files kept from before, the save just set aside, and the restored save. The copy that
    // was restored from therefore stays in place too.
    EXPECT_EQ(FilesBeside().size(), 5u);
}

TEST_F(PlayerStorageTest, SavingThroughALinkReplacesItsTargetAndKeepsTheLink) {
    const fs::path elsewhere = home.path() / "synced" / "save.data";
    fs::create_directories(elsewhere.parent_path());
    // The link is relative to its own folder and its target does not exist yet, so the save also
    // has to cope with a dangling link.
    fs::create_symlink(fs::relative(elsewhere, dir), file);
    PlayerStorage::SetCurrData(Sample());
    ASSERT_TRUE(PlayerStorage::SaveTo(file));
    // symlink_status looks at the link itself; fs::status would follow it and report the target.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_EQ(PlayerStorage::GetDeserializedData(Read(elsewhere)), Sample());
}

TEST_F(PlayerStorageTest, LoadingRemovesTheTemporaryFilesOfWritesThatWereCutOff) {
    // The number of a process that has ended: its temporary file can belong to no live writer.
    const pid_t ended = ::fork();
    // _exit ends the child without running the parent's exit handlers or destructors in it. The
    // wait that follows reaps it, because an ended child keeps its process number until then.
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const fs::path save = PlayerStorage::SaveFullPath();
    const fs::path stale = save.string() + ".tmp-" + std::to_string(ended);
    // Carries this test's own process number, so it counts as a file still being written and must
    // survive the load.
    const fs::path live = save.string() + ".tmp-" + std::to_string(::getpid());
    Write(stale, "half a save");
    Write(live, "being written");
    PlayerStorage::LoadLocal();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    fs::remove(live);
}
