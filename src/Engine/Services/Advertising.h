#pragma once
#include <string>

namespace Engine {

enum class AdType { Interstitial, RewardedVideo };

// What the advertising SDK reports about rewarded videos.
class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    virtual void OnRewardedVideoLoaded(bool precache) = 0;
    virtual void OnRewardedVideoFailedToLoad() = 0;
    virtual void OnRewardedVideoShown() = 0;
    virtual void OnRewardedVideoFinished(double amount, const std::string& name) = 0;
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    virtual void OnRewardedVideoExpired() = 0;
    virtual void OnRewardedVideoClicked() = 0;
};

// The advertising SDK as the game uses it. Desktop builds have no provider: the game shows adverts
// only on phones.
class IAdvertisingProvider {
public:
    virtual ~IAdvertisingProvider() = default;
    virtual void SetLocationPermissionCheck(bool check) = 0;
    virtual void SetAutoCache(AdType type, bool autoCache) = 0;
    virtual void DisableNetwork(const std::string& network) = 0;
    // Both advert types; `consent` allows personalised adverts.
    virtual void Initialize(const std::string& appKey, bool consent) = 0;
    // Not owned; kept until replaced.
    virtual void SetRewardedVideoListener(IRewardedVideoListener* listener) = 0;
    virtual bool IsLoaded(AdType type) const = 0;
    virtual void Show(AdType type) = 0;
    // Both advert types again after the application regained focus.
    virtual void Resume() = 0;
};

class Advertising {
public:
    static IAdvertisingProvider* Provider() { return provider_; }
    // Not owned; the platform layer (or a test) keeps it alive while set.
    static void SetProvider(IAdvertisingProvider* provider) { provider_ = provider; }

private:
    static inline IAdvertisingProvider* provider_ = nullptr;
};

} // namespace Engine
