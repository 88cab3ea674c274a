#pragma once
// The ad layer's finer side: banner control and the plain events it makes of the SDK's
// callbacks. An interstitial's or rewarded ad's ...ShowSuccessEvent ends a request: true
// when it was seen (a rewarded ad: when its reward was earned), false otherwise. A watched
// rewarded ad reports true on its reward and false once more when it is hidden; the first
// report is the one that counts.

#include <string_view>

#include "services/IAdsWrapper.h"

namespace Ferrox {

enum class BannerPosition { BottomCenter };

class ICustomAdsWrapper : public IAdsWrapper {
public:
    // The position is always the bottom centre; the argument is kept for callers.
    virtual void CreatBanner(std::string_view bannerID, bool showImmediate, BannerPosition position) = 0;
    using IAdsWrapper::CreatBanner;
    virtual void RemoveBanner() = 0;

    virtual CallbackView<bool> BannerOnAdLoadedEvent() = 0;
    virtual CallbackView<> BannerOnAdClickedEvent() = 0;
    virtual CallbackView<> BannerOnAdCollapsedEvent() = 0;
    virtual CallbackView<bool> InterstitialOnAdLoadedEvent() = 0;
    virtual CallbackView<bool> InterstitialOnAdDisplayedEvent() = 0;
    virtual CallbackView<> InterstitialOnAdHiddenEvent() = 0;
    virtual CallbackView<bool> InterstitialShowSuccessEvent() = 0;
    virtual CallbackView<bool> RewardedOnAdLoadedEvent() = 0;
    virtual CallbackView<bool> RewardedOnAdDisplayedEvent() = 0;
    virtual CallbackView<> RewardedOnAdHiddenEvent() = 0;
    virtual CallbackView<> RewardedOnAdReceivedRewardEvent() = 0;
    virtual CallbackView<bool> RewardedShowSuccessEvent() = 0;

    virtual IAdsWrapper& GeneralAPI() = 0;
};

}  // namespace Ferrox
