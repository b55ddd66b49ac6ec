#include "Managers/AppodealAdManager.h"

#include "Engine/Platform/PlatformInfo.h"
#include "Engine/Services/Advertising.h"
#include "PlayerInfo/PlayerStorage.h"

namespace Korvane::Managers {

bool AppodealAdManager::TryShowRewardedVideo(int reward, bool showAlways) {
    if (!showAlways && PlayerInfo::PlayerStorage::CurrData().noAds) return false;
    if (!Engine::PlatformInfo::IsMobilePlatform()) return false;
    if (totalRAM_bytes <= ramThreshold_bytes) return false;
    currReward = reward;
    Engine::IAdvertisingProvider* ads = Engine::Advertising::Provider();
    if (!ads || !ads->IsLoaded(Engine::AdType::RewardedVideo)) return false;
    ads->Show(Engine::AdType::RewardedVideo);
    return true;
}

} // namespace Korvane::Managers
