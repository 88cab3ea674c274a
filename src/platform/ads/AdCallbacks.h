#pragma once
// The callbacks of the ad-mediation SDK, one list per event of each ad kind. Failures carry
// the SDK's error message. Raised on the main thread only.

#include <string>

#include "platform/core/Signal.h"

namespace Veltra {

struct AdCallbacks {
    Signal<> bannerLoaded;
    Signal<const std::string&> bannerLoadFailed;
    Signal<> bannerClicked;
    Signal<> bannerCollapsed;

    Signal<> interstitialLoaded;
    Signal<const std::string&> interstitialLoadFailed;
    Signal<const std::string&> interstitialDisplayFailed;
    Signal<> interstitialDisplayed;
    Signal<> interstitialHidden;

    Signal<> rewardedLoaded;
    Signal<const std::string&> rewardedLoadFailed;
    Signal<const std::string&> rewardedDisplayFailed;
    Signal<> rewardedDisplayed;
    Signal<> rewardedHidden;
    // Before rewardedHidden, always: a reward is earned while the ad is still up.
    Signal<> rewardedReceivedReward;
};

}  // namespace Veltra
