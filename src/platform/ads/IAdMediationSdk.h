#pragma once
// What the game uses of the ad-mediation SDK: its key, its start-up, and banners,
// interstitials and rewarded ads by ad unit. A phone build puts the real SDK behind this;
// AdMediationStandIn serves everywhere else. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "platform/ads/AdCallbacks.h"

namespace Veltra {

class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    virtual void SetSdkKey(std::string key) = 0;
    // `completed` is called once with whether the SDK is ready, on the main thread, at a
    // later frame (or never, when the SDK hangs).
    virtual void Initialize(std::function<void(bool)> completed) = 0;

    // Banners stand at the bottom centre of the screen, inside its safe area.
    virtual void CreateBanner(std::string_view adUnitId) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void DestroyBanner(std::string_view adUnitId) = 0;

    virtual void LoadInterstitial(std::string_view adUnitId) = 0;
    virtual bool IsInterstitialReady(std::string_view adUnitId) const = 0;
    virtual void ShowInterstitial(std::string_view adUnitId) = 0;

    virtual void LoadRewarded(std::string_view adUnitId) = 0;
    virtual bool IsRewardedReady(std::string_view adUnitId) const = 0;
    virtual void ShowRewarded(std::string_view adUnitId) = 0;

    virtual AdCallbacks& Callbacks() = 0;
    // One frame of unscaled real (or simulated) time; the engine calls it.
    virtual void Update(float unscaledSeconds) = 0;
};

}  // namespace Veltra
