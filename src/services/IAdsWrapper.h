#pragma once
// What the game needs of the ad layer: its start-up, whether it is ready and showing, and
// banners, interstitials and rewarded ads. A creation waits for the SDK's start-up without
// holding up its caller. Registered in the registry by the Advertisement component.

#include "core/CallbackView.h"
#include "core/mediator/ISingleComponent.h"

namespace Ferrox {

class ICustomAdsWrapper;

class IAdsWrapper : public General::Mediator::ISingleComponent {
public:
    virtual ~IAdsWrapper() = default;

    // Raised once, when the SDK has started.
    virtual CallbackView<> OnInitialized() = 0;
    virtual ICustomAdsWrapper& CustomAPI() = 0;
    virtual bool IsInitialized() const = 0;
    // True while a full-screen ad is up, or the player has opened the banner.
    virtual bool IsShowingAds() const = 0;
    virtual void CreatBanner(bool showImmediate) = 0;
    virtual void ShowBanner() = 0;
    // showImmediate: show each ad of the kind the moment it has loaded, from now on.
    virtual void CreatInterstitial(bool showImmediate) = 0;
    virtual void ShowInterstitial() = 0;
    virtual void CreatRewarded(bool showImmediate) = 0;
    virtual void ShowRewarded() = 0;
};

}  // namespace Ferrox
