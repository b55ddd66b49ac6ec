#include "Managers/AppodealAdManager.h"

#include "Engine/Services/Advertising.h"
#include "PlayerInfo/PlayerStorage.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>

namespace {

// A provider with a video always ready, counting what it was asked to show.
struct ReadyProvider : Engine::IAdvertisingProvider {
    int shown = 0;
    bool IsLoaded(Engine::AdType) const override { return true; }
    void Show(Engine::AdType) override { ++shown; }
};

TEST(AppodealAdManager, ShowsNothingOffMobilePlatformsEvenWithAVideoReady) {
    TestSupport::TempHome home;
    Korvane::PlayerInfo::PlayerStorage::Forget();
    ReadyProvider provider;
    Engine::Advertising::SetProvider(&provider);
    Korvane::Managers::AppodealAdManager::totalRAM_bytes = 8LL << 30;
    Korvane::Managers::AppodealAdManager::currReward = 0;
    for (bool always : {false, true}) {
        Korvane::PlayerInfo::PlayerStorage::CurrData().noAds = !always;
        EXPECT_FALSE(Korvane::Managers::AppodealAdManager::TryShowRewardedVideo(25, always));
    }
    EXPECT_EQ(provider.shown, 0);
    EXPECT_EQ(Korvane::Managers::AppodealAdManager::currReward, 0); // no reward is pending
    Engine::Advertising::SetProvider(nullptr);
    Korvane::PlayerInfo::PlayerStorage::Forget();
}

} // namespace
