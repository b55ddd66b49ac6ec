#pragma once
#include "Engine/Services/Advertising.h"
#include "Managers/SingletonMonoBeh.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Korvane::Managers {

// The advert manager: rewarded videos (which pay coins) and interstitials through the platform's
// advertising provider on phones with enough memory, nothing elsewhere.
class AppodealAdManager : public SingletonMonoBeh<AppodealAdManager>, public Engine::IRewardedVideoListener {
public:
    static constexpr std::int64_t ramThreshold_bytes = 1073741824; // 1 GiB
    static constexpr const char* prefs_appKey = "AdvertisingAppKey";
    static constexpr const char* kDefaultAppKey = "7c31e0a95b2d48f6e19a03c7d5b84e2f60a1c9d37e5b0f24";

    static inline int currReward = 0;
    static inline bool useAdByRAM = false;
    static inline std::int64_t totalRAM_bytes = 0;

    // The machine's memory; a failure (it throws) leaves the adverts off for the run. Set by its template.
    std::function<std::int64_t()> totalRamQuery;

    // Each returns whether an advert was shown.
    static bool TryShowRewardedVideo(int reward, bool showAlways);
    // The free-coins button: no memory or no-adverts test.
    static bool TryShowRewardedVideoAlways(int reward);
    static bool TryShowInterstitial(bool showAlways);
    // The stored consent to personalised adverts ("GDPR_Consent" answered with yes).
    static bool GetConsent();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void OnRewardedVideoLoaded(bool) override {}
    void OnRewardedVideoFailedToLoad() override { currReward = 0; }
    void OnRewardedVideoShown() override {}
    void OnRewardedVideoFinished(double amount, const std::string& name) override;
    void OnRewardedVideoClosed(bool) override { currReward = 0; }
    void OnRewardedVideoExpired() override {}
    void OnRewardedVideoClicked() override {}

private:
    Engine::IAdvertisingProvider* initialised_ = nullptr;
};

} // namespace Korvane::Managers
