#pragma once
#include "Engine/Services/Advertising.h"

namespace TestSupport {

// An advertising provider that is only there, with nothing loaded: for code that asks whether
// adverts exist on this platform.
struct PresentAds : Engine::IAdvertisingProvider {
    void SetLocationPermissionCheck(bool) override {}
    void SetAutoCache(Engine::AdType, bool) override {}
    void DisableNetwork(const std::string&) override {}
    void Initialize(const std::string&, bool) override {}
    void SetRewardedVideoListener(Engine::IRewardedVideoListener*) override {}
    bool IsLoaded(Engine::AdType) const override { return false; }
    void Show(Engine::AdType) override {}
    void Resume() override {}
};

} // namespace TestSupport
