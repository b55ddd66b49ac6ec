#pragma once
#include "Managers/SingletonMonoBeh.h"

#include <cstdint>

namespace Korvane::Managers {

// The advert manager: rewarded videos and interstitials through the platform's advertising
// provider on phones with enough memory, nothing elsewhere.
class AppodealAdManager : public SingletonMonoBeh<AppodealAdManager> {
public:
    static constexpr std::int64_t ramThreshold_bytes = 1073741824; // 1 GiB

    static inline int currReward = 0;
    static inline bool useAdByRAM = false;
    static inline std::int64_t totalRAM_bytes = 0;

    // Returns whether a video was shown.
    static bool TryShowRewardedVideo(int reward, bool showAlways);
    // An interstitial, on the same conditions but without a reward; returns whether one was shown.
    static bool TryShowInterstitial(bool showAlways);
};

} // namespace Korvane::Managers
