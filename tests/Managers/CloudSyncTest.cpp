/*
 * Checks how a local player record and its cloud copy are merged, and how a sync carries the
 * result to memory, the local file and the cloud. The merge rules are tested on bare records.
 * Whole syncs run against a folder standing for the cloud, or against a double that holds its
 * answers back so that requests can overlap. Provider, sign-in state and player record are static,
 * so the fixture resets them before and after each test. A sync needs a registered provider first
 * and a sign-in after it.
 */
#include "Managers/GPGAutoCloudSaving.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Services/SavedGamesFolder.h"
#include "Engine/Storage/SafeFile.h"
#include "Managers/GPGManager.h"
#include "PlayerInfo/PlayerStorage.h"
#include "Support/LogCapture.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <unistd.h>

using Korvane::Managers::GPGAutoCloudSaving;
using Korvane::Managers::GPGManager;
using Korvane::PlayerInfo::PlayerData;
using Korvane::PlayerInfo::PlayerStorage;
namespace fs = std::filesystem;

namespace Korvane::PlayerInfo {
// Failures show the record as its JSON.
inline void PrintTo(const PlayerData& data, std::ostream* os) { *os << PlayerData(data).ToJson(); }
} // namespace Korvane::PlayerInfo

namespace {

// Fields not named here keep their defaults, so two results of this helper can be compared as
// whole records.
PlayerData Record(int coins, std::vector<std::string> levels, std::vector<std::string> cars = {}) {
    PlayerData data;
    data.coins = coins;
    data.unlockedLevels = std::move(levels);
    data.unlockedCharacters = std::move(cars);
    return data;
}

// ---- the merge rules ----

TEST(ResolveConflicts, KeepsTheLargerCoinsTheUnionOfUnlocksAndEitherNoAds) {
    // The repeated "A" shows that duplicates inside one list are dropped too, not only those
    // shared by both sides.
    PlayerData cloud = Record(300, {"A", "B", "A"}, {"Car2"});
    cloud.noAds = true;
    PlayerData local = Record(120, {"B", "C"}, {"Car1", "Car2"});
    const PlayerData merged = GPGAutoCloudSaving::ResolveConflicts(cloud, local);
    EXPECT_EQ(merged.coins, 300);
    EXPECT_EQ(merged.unlockedLevels, (std::vector<std::string>{"A", "B", "C"})); // cloud's order, then local's new ones
    EXPECT_EQ(merged.unlockedCharacters, (std::vector<std::string>{"Car2", "Car1"}));
    EXPECT_TRUE(merged.noAds);
    // With the arguments swapped the result is still 300, so the larger amount wins whichever side
    // holds it.
    EXPECT_EQ(GPGAutoCloudSaving::ResolveConflicts(local, cloud).coins, 300);
    EXPECT_FALSE(GPGAutoCloudSaving::ResolveConflicts(Record(0, {}), Record(0, {})).noAds);
}

// These fields are not united: the cloud's colour and its extra track disappear. The gift day is
// the larger of 20 and 10, whichever side it comes from.
TEST(ResolveConflicts, ColoursAndFavouritesAreTheLocalOnesAndTheLaterGiftDayStays) {
    PlayerData cloud = Record(0, {});
    cloud.charactersInfo["Car1_bodyColor"] = "00FF00FF";
    cloud.favTracks.Add("/cloud/only.mp3", "");
    cloud.lastGiftDayTicks = 20;
    PlayerData local = Record(0, {});
    local.charactersInfo["Car1_bodyColor"] = "FF0000FF";
    local.favTracks.Add("/local/song.flac", "");
    local.lastGiftDayTicks = 10;
    const PlayerData merged = GPGAutoCloudSaving::ResolveConflicts(cloud, local);
    EXPECT_EQ(merged.charactersInfo, local.charactersInfo);
    EXPECT_EQ(merged.favTracks, local.favTracks);
    EXPECT_EQ(merged.lastGiftDayTicks, 20); // today's gift is not handed out again after a sync
}

// ---- a sync against a saved-games folder ----

class CloudSync : public ::testing::Test {
protected:
    TestSupport::TempHome home;
    // Initialised from `home`, so it must stay declared after it, and `cloudFile` after this one.
    fs::path cloudDir = home.path() / "cloud";
    fs::path cloudFile = cloudDir / "korvane_save";
    Engine::SavedGamesFolder folder;

    void SetUp() override {
        fs::create_directory(cloudDir);
        ::setenv("KORVANE_CLOUD_DIR", cloudDir.c_str(), 1);
        PlayerStorage::Forget();
        // Clears any earlier sign-in attempt. The test that expects no sync before the first
        // attempt depends on it.
        GPGManager::Reset();
        Engine::SavedGames::SetProvider(&folder);
    }
    void TearDown() override {
        // Unregistered here because `folder` is destroyed with the fixture after this method, and
        // the static provider pointer would outlive it.
        Engine::SavedGames::SetProvider(nullptr);
        GPGManager::Reset();
        PlayerStorage::Forget();
        ::unsetenv("KORVANE_CLOUD_DIR");
    }

    // Sets the record in memory and on disk alike, so a test can later tell whether a sync changed
    // either of them.
    void SetLocal(PlayerData data) {
        PlayerStorage::SetCurrData(std::move(data));
        ASSERT_TRUE(PlayerStorage::SaveLocal());
    }
    void SetCloud(PlayerData data) {
        // Serialising works only on the current record, so the cloud's record takes its place for
        // a moment and the local one is put back. The local save file is not touched.
        PlayerData local = PlayerStorage::CurrData();
        PlayerStorage::SetCurrData(std::move(data));
        std::ofstream(cloudFile, std::ios::binary) << PlayerStorage::GetSerializedData();
        PlayerStorage::SetCurrData(std::move(local));
    }
    PlayerData Cloud() const { return PlayerStorage::GetDeserializedData(Engine::SafeFile::ReadAll(cloudFile)); }
    static std::string LocalFileText() { return Engine::SafeFile::ReadAll(PlayerStorage::SaveFullPath()); }
    static void SignIn() {
        GPGManager::SignIn();
        ASSERT_TRUE(GPGManager::IsSignedIn());
    }
};

TEST_F(CloudSync, FirstSyncUploadsTheLocalRecordAsTheEncryptedSaveText) {
    SetLocal(Record(75, {"Vega"}));
    SignIn(); // signing in syncs once GPGAutoCloudSaving listens; here the sync is asked for directly
    GPGAutoCloudSaving::SyncWithCloud();
    ASSERT_TRUE(fs::exists(cloudFile));
    // With no cloud copy there is nothing to merge, so the local record must arrive unchanged.
    EXPECT_EQ(Cloud(), Record(75, {"Vega"}));
    // The same kind of text as the local file: Base64, one line, no line break.
    const std::string text = Engine::SafeFile::ReadAll(cloudFile);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos);
}

TEST_F(CloudSync, MergeBecomesCurrentIsSavedLocallyAndUploaded) {
    SetLocal(Record(120, {"B", "C"}));
    SetCloud(Record(300, {"A", "B"}));
    SignIn();
    std::string synced;
    // The handler writes to a local variable, so it is removed by its token before that variable
    // goes away.
    const int token = GPGAutoCloudSaving::OnSyncEnd.Subscribe([&](const std::string& text) { synced = text; });
    GPGAutoCloudSaving::SyncWithCloud();
    GPGAutoCloudSaving::OnSyncEnd.Unsubscribe(token);
    // The larger of 300 and 120 coins, then the cloud's A and B followed by the local C. Memory,
    // cloud and local file must all hold this same record.
    const PlayerData expected = Record(300, {"A", "B", "C"});
    EXPECT_EQ(PlayerStorage::CurrData(), expected);
    EXPECT_EQ(Cloud(), expected);
    EXPECT_EQ(PlayerStorage::GetDeserializedData(LocalFileText()), expected);
    EXPECT_FALSE(synced.empty());
}

TEST_F(CloudSync, AnUnlockKeepsItsPriceAgainstTheLargerCloudCoins) {
    SetLocal(Record(400, {"A", "B"})); // 500 before paying 100 for B
    SetCloud(Record(500, {"A"}));
    SignIn();
    // A plain merge would pick the cloud's 500 and hand the price back while keeping B. Passing
    // the 100 that was paid keeps both sides at 400.
    GPGAutoCloudSaving::SyncAfterUnlock(100);
    EXPECT_EQ(PlayerStorage::CurrData().coins, 400);
    EXPECT_EQ(Cloud().coins, 400);
}

TEST_F(CloudSync, CallbacksSeeTheDownloadedAndTheMergedRecord) {
    SetLocal(Record(10, {"L"}));
    SetCloud(Record(20, {"C"}));
    SignIn();
    PlayerData seenCloud, seenMerged;
    // The first callback gets the record as downloaded, before local data is mixed in; the second
    // gets the merge result.
    GPGAutoCloudSaving::SyncWithCloud([&](PlayerData& c) { seenCloud = c; }, [&](PlayerData& m) { seenMerged = m; });
    EXPECT_EQ(seenCloud, Record(20, {"C"}));
    EXPECT_EQ(seenMerged, Record(20, {"C", "L"}));
}

TEST_F(CloudSync, NothingHappensBeforeTheFirstSignInAttempt) {
    SetLocal(Record(5, {}));
    // There has been no sign-in since the fixture's Reset, so the request must end without
    // creating a cloud file.
    GPGAutoCloudSaving::SyncWithCloud();
    EXPECT_FALSE(fs::exists(cloudFile));
}

TEST_F(CloudSync, AFailedSignInStillCompletesTheAttemptButStartsNoSync) {
    ::setenv("KORVANE_CLOUD_DIR", (home.path() / "missing").c_str(), 1);
    // This component starts a sync after a successful sign-in. It has to be listening already, or
    // the check that no sync runs would prove nothing.
    GPGAutoCloudSaving* syncer = &Engine::GameObject::Create("sync").AddComponent<GPGAutoCloudSaving>();
    // Empty means the event never came, which is different from a reported false.
    std::optional<bool> result;
    const int token = GPGManager::OnAuth.Subscribe([&](bool ok) { result = ok; });
    GPGManager::SignIn();
    GPGManager::OnAuth.Unsubscribe(token);
    EXPECT_EQ(result, false);
    EXPECT_TRUE(GPGManager::IsAuthenticated()); // the achievements button shows
    EXPECT_FALSE(GPGManager::IsSignedIn());
    EXPECT_FALSE(GPGAutoCloudSaving::IsSyncing());
    // This fixture does not clean up the world, so the listener is destroyed by hand before
    // another test signs in.
    Engine::DestroyImmediate(syncer->gameObject());
}

// The pair holds the case name and the raw bytes placed in the cloud file.
class DamagedCloudFile : public CloudSync, public ::testing::WithParamInterface<std::pair<const char*, std::string>> {};

TEST_P(DamagedCloudFile, IsLoggedAndIgnored) {
    SetLocal(Record(42, {"Mine"}));
    std::ofstream(cloudFile, std::ios::binary) << GetParam().second;
    // Comparing the file's text, not the decoded record, also catches a needless rewrite of the
    // local save.
    const std::string localBefore = LocalFileText();
    SignIn();
    TestSupport::LogCapture log;
    GPGAutoCloudSaving::SyncWithCloud();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "not a readable save"), 1);
    EXPECT_EQ(PlayerStorage::CurrData(), Record(42, {"Mine"}));
    EXPECT_EQ(LocalFileText(), localBefore);
    EXPECT_EQ(Engine::SafeFile::ReadAll(cloudFile), GetParam().second); // not overwritten: the other machine's copy may be mid-sync
    // The cycle must end even on a bad download. Requests made during a sync wait for it, so one
    // that never ended would block all later ones.
    EXPECT_FALSE(GPGAutoCloudSaving::IsSyncing());
}

// Cuts a genuine save in half. Serialising needs a current record, which is forgotten again so
// that it does not reach the tests.
std::string TruncatedSave() {
    PlayerStorage::SetCurrData(Record(999, {"X"}));
    std::string text = PlayerStorage::GetSerializedData();
    PlayerStorage::Forget();
    return text.substr(0, text.size() / 2);
}

// The last case is readable JSON but not in the save format. If it were accepted, the merge would
// raise the local 42 coins to 1000000.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedCloudFile,
                         ::testing::Values(std::pair<const char*, std::string>{"Empty", ""},
                                           std::pair<const char*, std::string>{"Truncated", TruncatedSave()},
                                           std::pair<const char*, std::string>{"NotASave", "{\"coins\": 1000000}"}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(CloudSync, AVanishedFolderSignsOutWithAMessageAndLosesNothing) {
    SetLocal(Record(42, {"Mine"}));
    SignIn();
    // Removed after signing in, so the failure appears during the sync and not at sign-in.
    fs::remove_all(cloudDir);
    std::string message;
    const int token = folder.OnSignedOut.Subscribe([&](const std::string& m) { message = m; });
    TestSupport::LogCapture log;
    GPGAutoCloudSaving::SyncWithCloud();
    folder.OnSignedOut.Unsubscribe(token);
    EXPECT_NE(message.find("does not exist"), std::string::npos) << message;
    EXPECT_FALSE(GPGManager::IsSignedIn());
    EXPECT_EQ(PlayerStorage::CurrData(), Record(42, {"Mine"}));
    EXPECT_FALSE(GPGAutoCloudSaving::IsSyncing());
    // The second request must not bring the folder back either.
    GPGAutoCloudSaving::SyncWithCloud(); // signed out: nothing is tried
    EXPECT_FALSE(fs::exists(cloudDir));
}

TEST_F(CloudSync, AnUnwritableSavedGameSignsOutAndLosesNothing) {
    SetLocal(Record(42, {"Mine"}));
    const std::string localBefore = LocalFileText();
    // The atomic write's temporary file cannot be created (also for root, unlike a read-only folder).
    fs::create_directory(cloudDir / ("korvane_save.tmp-" + std::to_string(::getpid())));
    SignIn();
    std::string message;
    const int token = folder.OnSignedOut.Subscribe([&](const std::string& m) { message = m; });
    TestSupport::LogCapture log;
    GPGAutoCloudSaving::SyncWithCloud();
    folder.OnSignedOut.Unsubscribe(token);
    EXPECT_NE(message.find("cannot be written"), std::string::npos) << message;
    EXPECT_FALSE(GPGManager::IsSignedIn());
    EXPECT_FALSE(fs::exists(cloudFile));
    EXPECT_EQ(PlayerStorage::CurrData(), Record(42, {"Mine"}));
    EXPECT_EQ(LocalFileText(), localBefore);
    EXPECT_FALSE(GPGAutoCloudSaving::IsSyncing());
}

// ---- overlapping syncs ----

// Saved games whose answers wait until the test delivers them, as a network service's do.
class DeferredSavedGames : public Engine::ISavedGamesProvider {
public:
    std::map<std::string, std::string> games;
    // Answers are delivered oldest first, and a delivered answer may lead to a new call that adds
    // another.
    std::deque<std::function<void()>> answers;

    // Runs until no answer is left, including those queued along the way, so whole cycles and any
    // follow-up cycle finish here.
    void Deliver() {
        while (!answers.empty()) DeliverOne();
    }
    void DeliverOne() {
        auto answer = std::move(answers.front());
        // Taken off the queue before it is called, because the call may append to the same queue.
        answers.pop_front();
        answer();
    }

    void SignIn(std::function<void(bool)> done) override { done(true); }
    bool IsSignedIn() const override { return true; }
    void Open(const std::string& name, std::function<void(bool, const Engine::SavedGame&)> done) override {
        // Whether the game exists is looked up at delivery, not when Open is called.
        answers.push_back([this, name, done] { done(true, {name, games.contains(name)}); });
    }
    void Read(const Engine::SavedGame& game, std::function<void(bool, const std::string&)> done) override {
        answers.push_back([this, game, done] { done(true, games[game.name]); });
    }
    void Commit(const Engine::SavedGame& game, const std::string& bytes, std::function<void(bool)> done) override {
        // The bytes are copied when Commit is called but stored only on delivery, so later changes
        // to the record do not alter an upload already on its way.
        answers.push_back([this, game, bytes, done] {
            games[game.name] = bytes;
            done(true);
        });
    }
    std::function<bool()> ReachabilityProbe() const override { return [] { return true; }; }
};

TEST_F(CloudSync, AnUnlockDuringARunningSyncKeepsItsPayment) {
    DeferredSavedGames service;
    Engine::SavedGames::SetProvider(&service);
    SetCloud(Record(400, {"A"}));
    // SetCloud is used only to produce the save text, which is then handed to the double.
    service.games["korvane_save"] = Engine::SafeFile::ReadAll(cloudFile);
    SetLocal(Record(500, {"A"})); // a race has just paid 100
    GPGManager::SignIn();
    GPGAutoCloudSaving::SyncWithCloud(); // the end screen's sync: its download is on its way
    // Only the open has been answered, so the purchase below falls before the download arrives.
    service.DeliverOne();                // opened
    PlayerStorage::CurrData().coins -= 300; // the player buys B meanwhile
    PlayerStorage::CurrData().unlockedLevels.push_back("B");
    // The running sync would otherwise merge the cloud's 400 with the local 200 and give the 300
    // back. Coins must end at 500 - 300 = 200, with B kept, both in memory and in the cloud.
    GPGAutoCloudSaving::SyncAfterUnlock(300);
    service.Deliver();
    EXPECT_FALSE(GPGAutoCloudSaving::IsSyncing());
    EXPECT_EQ(PlayerStorage::CurrData(), Record(200, {"A", "B"}));
    EXPECT_EQ(PlayerStorage::GetDeserializedData(service.games["korvane_save"]), Record(200, {"A", "B"}));
}

TEST_F(CloudSync, RequestsDuringASyncRunAsOneMoreCycleAfterIt) {
    DeferredSavedGames service;
    Engine::SavedGames::SetProvider(&service);
    SetLocal(Record(10, {}));
    GPGManager::SignIn();
    int resolved = 0;
    GPGAutoCloudSaving::SyncWithCloud();
    for (int i = 0; i < 3; ++i) GPGAutoCloudSaving::SyncWithCloud({}, [&](PlayerData&) { ++resolved; });
    EXPECT_EQ(service.answers.size(), 1u); // one open: the other requests wait
    service.Deliver();
    // Waiting requests may share a cycle, but each one's callback must still be called.
    EXPECT_EQ(resolved, 3);
    EXPECT_FALSE(GPGAutoCloudSaving::IsSyncing());
}

} // namespace
