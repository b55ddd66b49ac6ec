/*
 * Decides whether an advert may be shown and pays the coins for a finished rewarded video. Awake()
 * measures the memory and initialises the provider with this object as listener. A rewarded
 * request leaves its amount in currReward, which the finish callback pays out and the close and
 * failure callbacks clear.
 */
#include "Managers/AppodealAdManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/AndroidUtilsClass.h"
#include "Engine/Platform/PlatformInfo.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Managers/GPGAutoCloudSaving.h"
#include "PlayerInfo/PlayerStorage.h"

namespace Korvane::Managers {

namespace {

// The size is 0 before Awake() and after a failed query, so both count as too little; exactly 1
// GiB does too.
bool EnoughMemory() { return AppodealAdManager::totalRAM_bytes > AppodealAdManager::ramThreshold_bytes; }

// showAlways overrides the player's noAds only, not the platform and memory tests.
bool MayShowAdvert(bool showAlways) {
    if (!showAlways && PlayerInfo::PlayerStorage::CurrData().noAds) return false;
    return Engine::PlatformInfo::IsMobilePlatform() && EnoughMemory();
}

bool ShowIfLoaded(Engine::AdType type) {
    Engine::IAdvertisingProvider* ads = Engine::Advertising::Provider();
    if (!ads || !ads->IsLoaded(type)) return false;
    ads->Show(type);
    return true;
}

} // namespace

bool AppodealAdManager::TryShowRewardedVideo(int reward, bool showAlways) {
    if (!MayShowAdvert(showAlways)) return false;
    // Set before the advert is shown, so the finish callback finds the amount.
    currReward = reward;
    return ShowIfLoaded(Engine::AdType::RewardedVideo);
}

bool AppodealAdManager::TryShowRewardedVideoAlways(int reward) {
    if (!Engine::PlatformInfo::IsMobilePlatform()) return false;
    currReward = reward;
    return ShowIfLoaded(Engine::AdType::RewardedVideo);
}

bool AppodealAdManager::TryShowInterstitial(bool showAlways) {
    return MayShowAdvert(showAlways) && ShowIfLoaded(Engine::AdType::Interstitial);
}

bool AppodealAdManager::GetConsent() {
    // -1 stands for no answer yet and counts as a refusal, like 0.
    const int consent = Engine::PlayerPrefs::GetInt("GDPR_Consent", -1);
    return consent != 0 && consent != -1;
}

void AppodealAdManager::Awake() {
    Engine::IAdvertisingProvider* ads = Engine::Advertising::Provider();
    if (!Engine::PlatformInfo::IsMobilePlatform() || !ads) return;
    ads->SetLocationPermissionCheck(false);
    try {
        totalRAM_bytes = totalRamQuery ? totalRamQuery() : Engine::AndroidUtilsClass::GetTotalRAM();
    } catch (const std::exception& e) {
        // Without the memory size the adverts stay off: a small phone could not afford them.
        totalRAM_bytes = 0;
        useAdByRAM = false;
        Engine::Log::Error(std::string("Adverts are off for this run: ") + e.what());
        return;
    }
    useAdByRAM = EnoughMemory();
    if (useAdByRAM) {
        ads->SetAutoCache(Engine::AdType::RewardedVideo, true);
        ads->SetAutoCache(Engine::AdType::Interstitial, true);
    }
    ads->DisableNetwork("yandex");
    ads->DisableNetwork("adcolony");
    // The consent is read once: a later answer applies from the next start.
    ads->Initialize(Engine::PlayerPrefs::GetString(prefs_appKey, kDefaultAppKey), GetConsent());
    ads->SetRewardedVideoListener(this);
    // Set last, so it is null unless the set-up ran through; pausing and destruction test it.
    initialised_ = ads;
}

void AppodealAdManager::OnDestroy() {
    // A provider that has since been replaced is left alone.
    if (initialised_ && initialised_ == Engine::Advertising::Provider()) initialised_->SetRewardedVideoListener(nullptr);
}

void AppodealAdManager::OnApplicationPause(bool paused) {
    if (!paused && initialised_) initialised_->Resume();
}

// Pays currReward and ignores the provider's amount: 120 coins and a reward of 50 make 170. It has
// to arrive before the close callback, which sets the reward to 0.
void AppodealAdManager::OnRewardedVideoFinished(double, const std::string&) {
    PlayerInfo::PlayerStorage::CurrData().coins += currReward;
    PlayerInfo::PlayerStorage::SaveLocal();
    GPGAutoCloudSaving::SyncWithCloud();
    currReward = 0;
}

} // namespace Korvane::Managers
