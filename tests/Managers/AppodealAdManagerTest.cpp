/*
 * Drives the advert manager through a recording provider and checks three things: what the
 * provider was asked, which reward is pending and what reaches the player's record. Fixture tests
 * build the manager with Create, which runs its setup at once, then request adverts through static
 * calls. Where payment matters, the test plays the SDK's part by calling the listener the double
 * has captured. The manager's fields, the platform override, the provider and the player record
 * are all static, so the fixture resets them around each test.
 */
#include "Managers/AppodealAdManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Platform/PlatformInfo.h"
#include "Engine/Services/Advertising.h"
#include "Engine/Services/SavedGamesFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Storage/SafeFile.h"
#include "Managers/GPGManager.h"
#include "PlayerInfo/PlayerStorage.h"
#include "Support/LogCapture.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using Engine::AdType;
using Korvane::Managers::AppodealAdManager;
using Korvane::PlayerInfo::PlayerStorage;

namespace {

// The advertising SDK's double: records what it was asked, with adverts loaded as the test says.
struct FakeAds : Engine::IAdvertisingProvider {
    // Starts as true so that a false can only come from the manager switching the check off.
    bool locationCheck = true;
    std::vector<AdType> autoCached;
    std::vector<std::string> disabled;
    // Stays empty until Initialize runs, so a test can tell that setup was skipped.
    std::optional<std::string> initialisedKey;
    bool consent = false;
    Engine::IRewardedVideoListener* listener = nullptr;
    // Adverts are ready by default, so a refused request comes from the manager's own rules and
    // not from a missing advert.
    bool videoLoaded = true, interstitialLoaded = true;
    std::vector<AdType> shown;
    int resumed = 0;

    void SetLocationPermissionCheck(bool check) override { locationCheck = check; }
    void SetAutoCache(AdType type, bool on) override {
        // Only switching on is recorded, so the list's size counts the calls that turned caching
        // on.
        if (on) autoCached.push_back(type);
    }
    void DisableNetwork(const std::string& network) override { disabled.push_back(network); }
    void Initialize(const std::string& appKey, bool c) override {
        initialisedKey = appKey;
        consent = c;
    }
    // The pointer is borrowed. Tests call through it to report video events.
    void SetRewardedVideoListener(Engine::IRewardedVideoListener* l) override { listener = l; }
    bool IsLoaded(AdType type) const override { return type == AdType::RewardedVideo ? videoLoaded : interstitialLoaded; }
    void Show(AdType type) override { shown.push_back(type); }
    void Resume() override { ++resumed; }
};

constexpr std::int64_t kGiB = 1073741824;

class AdManagerTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempHome home;
    FakeAds ads;

    void SetUp() override {
        WorldFixture::SetUp();
        PlayerStorage::Forget();
        Engine::Advertising::SetProvider(&ads);
        // Without this override the manager would set nothing up on a desktop test machine.
        Engine::PlatformInfo::SetMobileOverride(true);
        // These static fields outlive the manager object, so a reward or memory size from an
        // earlier test would otherwise leak into this one.
        AppodealAdManager::currReward = 0;
        AppodealAdManager::totalRAM_bytes = 0;
        AppodealAdManager::useAdByRAM = false;
    }
    void TearDown() override {
        // The world goes first, while the provider is still registered. The provider is then
        // unregistered before the fixture destroys `ads`, since a raw pointer to it is all that
        // was handed over.
        WorldFixture::TearDown();
        Engine::PlatformInfo::SetMobileOverride(std::nullopt);
        Engine::Advertising::SetProvider(nullptr);
        PlayerStorage::Forget();
    }
    // The manager as the main scene creates it, on a machine with `ram` bytes.
    AppodealAdManager& Create(std::function<std::int64_t()> ram) {
        auto& go = Engine::GameObject::Create("Ads");
        // Activation runs the manager's setup, which asks for the memory size. The object stays
        // inactive until the query is in place, otherwise setup would not use the test's number.
        go.SetActive(false);
        auto& manager = go.AddComponent<AppodealAdManager>();
        manager.totalRamQuery = std::move(ram);
        go.SetActive(true);
        return manager;
    }
    AppodealAdManager& Create(std::int64_t ram) {
        return Create([ram] { return ram; });
    }
};

// Runs without the fixture, so no mobile override is set and the machine's own platform decides.
TEST(AppodealAdManager, ShowsNothingOffMobilePlatformsEvenWithAVideoReady) {
    TestSupport::TempHome home;
    PlayerStorage::Forget();
    FakeAds provider;
    Engine::Advertising::SetProvider(&provider);
    AppodealAdManager::totalRAM_bytes = 8LL << 30;
    AppodealAdManager::currReward = 0;
    for (bool always : {false, true}) {
        // The pass with `always` true has noAds false, so the noAds rule cannot be what refuses
        // the adverts there.
        PlayerStorage::CurrData().noAds = !always;
        EXPECT_FALSE(AppodealAdManager::TryShowRewardedVideo(25, always));
        EXPECT_FALSE(AppodealAdManager::TryShowRewardedVideoAlways(100));
        EXPECT_FALSE(AppodealAdManager::TryShowInterstitial(always));
    }
    EXPECT_TRUE(provider.shown.empty());
    EXPECT_EQ(AppodealAdManager::currReward, 0); // no reward is pending
    Engine::Advertising::SetProvider(nullptr);
    PlayerStorage::Forget();
}

struct MemoryCase {
    const char* name;
    // Reported by the memory query, while `enough` is the expected answer for that size.
    std::int64_t bytes;
    bool enough;
};

class AdManagerMemory : public AdManagerTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(AdManagerMemory, SetsUpTheProviderAndCachesOnlyWithMoreThanOneGiB) {
    // A stored 1 counts as consent, so Initialize must receive true below.
    Engine::PlayerPrefs::SetInt("GDPR_Consent", 1);
    AppodealAdManager& manager = Create(GetParam().bytes);
    EXPECT_FALSE(ads.locationCheck);
    EXPECT_EQ(AppodealAdManager::totalRAM_bytes, GetParam().bytes);
    EXPECT_EQ(AppodealAdManager::useAdByRAM, GetParam().enough);
    // Two advert types are cached automatically above the limit and none at or below it. The rest
    // of the setup is the same for every size.
    EXPECT_EQ(ads.autoCached.size(), GetParam().enough ? 2u : 0u);
    EXPECT_EQ(ads.disabled, (std::vector<std::string>{"yandex", "adcolony"}));
    EXPECT_EQ(ads.initialisedKey, AppodealAdManager::kDefaultAppKey);
    EXPECT_TRUE(ads.consent);
    EXPECT_EQ(ads.listener, &manager);
    // Low memory: only the free-coins button shows a video.
    EXPECT_EQ(AppodealAdManager::TryShowRewardedVideo(0, false), GetParam().enough);
    EXPECT_EQ(AppodealAdManager::TryShowInterstitial(false), GetParam().enough);
    EXPECT_TRUE(AppodealAdManager::TryShowRewardedVideoAlways(100));
}

// The limit is strict: 1073741824 bytes is still low memory, and 1073741825 is enough.
INSTANTIATE_TEST_SUITE_P(Machines, AdManagerMemory,
                         ::testing::Values(MemoryCase{"Half", kGiB / 2, false}, MemoryCase{"ExactlyOneGiB", kGiB, false},
                                           MemoryCase{"OneByteMore", kGiB + 1, true}, MemoryCase{"Eight", 8 * kGiB, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stored -1 and 0 mean no consent, 1 and 2 mean consent. The deleted key shows that the default
// for a missing answer must also be a refusal.
TEST_F(AdManagerTest, ConsentIsYesOnlyForAnAnswerOtherThanNoOrUnasked) {
    for (auto [stored, consent] : {std::pair{-1, false}, {0, false}, {1, true}, {2, true}}) {
        Engine::PlayerPrefs::SetInt("GDPR_Consent", stored);
        EXPECT_EQ(AppodealAdManager::GetConsent(), consent) << stored;
    }
    Engine::PlayerPrefs::DeleteKey("GDPR_Consent");
    EXPECT_FALSE(AppodealAdManager::GetConsent());
}

TEST_F(AdManagerTest, AFailingMemoryQueryLeavesTheAdvertsOffForTheRun) {
    TestSupport::LogCapture log;
    // The exception must not escape from Create. It ends the setup before the provider is
    // initialised or given a listener, and its text is logged once as an error.
    Create([]() -> std::int64_t { throw std::runtime_error("no memory size"); });
    EXPECT_FALSE(ads.initialisedKey);
    EXPECT_EQ(ads.listener, nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "no memory size"), 1);
    // Even `always`, which gets past noAds, must not reach a provider that was never initialised.
    EXPECT_FALSE(AppodealAdManager::TryShowRewardedVideo(0, true));
    EXPECT_FALSE(AppodealAdManager::TryShowInterstitial(true));
    EXPECT_TRUE(ads.shown.empty());
}

TEST_F(AdManagerTest, NoAdsStopsInterstitialsAndRequestedVideosButNotTheFreeCoins) {
    Create(4 * kGiB);
    PlayerStorage::CurrData().noAds = true;
    EXPECT_FALSE(AppodealAdManager::TryShowInterstitial(false));
    EXPECT_FALSE(AppodealAdManager::TryShowRewardedVideo(0, false));
    EXPECT_TRUE(AppodealAdManager::TryShowInterstitial(true));
    EXPECT_TRUE(AppodealAdManager::TryShowRewardedVideoAlways(100));
    // Exactly two entries, in call order, also prove that the two refused requests never reached
    // the provider.
    EXPECT_EQ(ads.shown, (std::vector<AdType>{AdType::Interstitial, AdType::RewardedVideo}));
}

TEST_F(AdManagerTest, FreeCoinsWithoutALoadedVideoShowNothingAndKeepTheRewardPending) {
    Create(4 * kGiB);
    ads.videoLoaded = false;
    // The reward is noted before the loaded check, so the call returns false and still leaves 100
    // pending. The failed-to-load report is what clears it.
    EXPECT_FALSE(AppodealAdManager::TryShowRewardedVideoAlways(100));
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(AppodealAdManager::currReward, 100);
    ads.listener->OnRewardedVideoFailedToLoad();
    EXPECT_EQ(AppodealAdManager::currReward, 0);
}

TEST_F(AdManagerTest, AFinishedVideoPaysSavesAndSyncsAndAClosedOneClearsTheReward) {
    const auto cloud = home.path() / "cloud";
    // The folder must exist before SignIn, because signing in against a missing folder fails and
    // nothing would be uploaded.
    std::filesystem::create_directory(cloud);
    ::setenv("KORVANE_CLOUD_DIR", cloud.c_str(), 1);
    Engine::SavedGamesFolder folder;
    Engine::SavedGames::SetProvider(&folder);
    Korvane::Managers::GPGManager::SignIn();
    Create(4 * kGiB);
    PlayerStorage::CurrData().coins = 5;

    ASSERT_TRUE(AppodealAdManager::TryShowRewardedVideoAlways(100));
    ads.listener->OnRewardedVideoShown();
    // The payment comes from the pending reward, not from the amount the SDK reports: 5 + 100
    // gives 105, where the reported 1 would give 6.
    ads.listener->OnRewardedVideoFinished(1, "coins");
    EXPECT_EQ(AppodealAdManager::currReward, 0);
    EXPECT_EQ(PlayerStorage::CurrData().coins, 105);
    // Reading both files back shows that the payment reached the disk and the cloud, not just the
    // record in memory.
    EXPECT_EQ(PlayerStorage::GetDeserializedData(Engine::SafeFile::ReadAll(PlayerStorage::SaveFullPath())).coins, 105);
    EXPECT_EQ(PlayerStorage::GetDeserializedData(Engine::SafeFile::ReadAll(cloud / "korvane_save")).coins, 105);

    // The pause menu's video pays nothing but still saves and syncs.
    std::filesystem::remove(cloud / "korvane_save");
    // The cloud copy has just been deleted, so finding it again below proves a fresh upload even
    // though the coins do not change.
    ASSERT_TRUE(AppodealAdManager::TryShowRewardedVideo(0, false));
    ads.listener->OnRewardedVideoFinished(1, "coins");
    EXPECT_EQ(PlayerStorage::CurrData().coins, 105);
    EXPECT_TRUE(std::filesystem::exists(cloud / "korvane_save"));

    AppodealAdManager::TryShowRewardedVideoAlways(100);
    // Closing clears the pending 100, so the finish report that follows adds 0 and the coins stay
    // at 105.
    ads.listener->OnRewardedVideoClosed(false);
    ads.listener->OnRewardedVideoFinished(1, "coins"); // a late report pays nothing more
    EXPECT_EQ(PlayerStorage::CurrData().coins, 105);

    // `folder` is a local object, so it must be unregistered before it goes out of scope. Sign-in
    // state is static and is reset as well.
    Engine::SavedGames::SetProvider(nullptr);
    Korvane::Managers::GPGManager::Reset();
    ::unsetenv("KORVANE_CLOUD_DIR");
}

TEST_F(AdManagerTest, RegainingFocusResumesTheAdverts) {
    AppodealAdManager& manager = Create(4 * kGiB);
    // Only the call with false, the return to the foreground, may resume the adverts.
    manager.OnApplicationPause(true);
    EXPECT_EQ(ads.resumed, 0);
    manager.OnApplicationPause(false);
    EXPECT_EQ(ads.resumed, 1);
}

TEST_F(AdManagerTest, NothingIsSetUpOnADesktopEvenWithAProvider) {
    // Replaces the fixture's override and must come before Create, because the platform is checked
    // during setup.
    Engine::PlatformInfo::SetMobileOverride(false);
    Create(4 * kGiB);
    EXPECT_FALSE(ads.initialisedKey);
    EXPECT_EQ(ads.listener, nullptr);
}

} // namespace
