#pragma once

namespace Engine {

enum class AdType { Interstitial, RewardedVideo };

// The advertising SDK as the game uses it. Desktop builds have no provider: the game shows adverts
// only on phones.
class IAdvertisingProvider {
public:
    virtual ~IAdvertisingProvider() = default;
    virtual bool IsLoaded(AdType type) const = 0;
    virtual void Show(AdType type) = 0;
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
