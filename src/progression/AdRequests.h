#pragma once
// The progression's way to the ad layer: show a rewarded ad (its outcome: watched to the
// end or not), show an interstitial, and re-open the ad layer for a new request. By default
// each request goes to the AdController in the registry at the time of the request; tests
// hand in their own.
//
// An ad layer that is not there reports a rewarded ad as not watched and lets an
// interstitial's action run at once, so nothing waits for an outcome that never comes.

#include <functional>

namespace Ferrox {

struct AdRequests {
    using RewardedOutcome = std::function<void(bool)>;

    std::function<void(RewardedOutcome)> showRewarded;
    std::function<void(std::function<void()>)> showInterstitial;
    std::function<void()> precache;

    // The requests of the AdController in the registry.
    static AdRequests FromRegistry();
};

}  // namespace Ferrox
