#include "Managers/AppodealAdManager.h"

#include "Engine/Platform/PlatformInfo.h"
#include "Engine/Services/Advertising.h"
#include "PlayerInfo/PlayerStorage.h"

namespace Korvane::Managers {

namespace {

bool MayShowAdvert(bool showAlways) {
    if (!showAlways && PlayerInfo::PlayerStorage::CurrData().noAds) return false;
    return Engine::PlatformInfo::IsMobilePlatform() && AppodealAdManager::totalRAM_bytes > AppodealAdManager::ramThreshold_bytes;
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
    currReward = reward;
    return ShowIfLoaded(Engine::AdType::RewardedVideo);
}

bool AppodealAdManager::TryShowInterstitial(bool showAlways) {
    return MayShowAdvert(showAlways) && ShowIfLoaded(Engine::AdType::Interstitial);
}

} // namespace Korvane::Managers
