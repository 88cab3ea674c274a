/*
 * Each request is a closure that looks up the AdController anew when it is called, so an
 * AdRequests can be built before the ad layer is there and does not keep hold of one that has been
 * replaced.
 */
#include "progression/AdRequests.h"

#include <utility>

#include "core/mediator/MC.h"

#include "services/AdController.h"

namespace Ferrox {

namespace {

AdController* FindAdController() {
    // The closures have no object to name as the caller, so one empty AdRequests, built once,
    // stands in.
    static const AdRequests caller;
    AdController* ads = nullptr;
    General::Mediator::MC::Instance().GetSingleComponent(&caller, ads);
    return ads;
}

}  // namespace

AdRequests AdRequests::FromRegistry() {
    AdRequests requests;
    requests.showRewarded = [](RewardedOutcome outcome) {
        if (AdController* ads = FindAdController())
            ads->TryShowRewarded(std::move(outcome));
        else if (outcome)
            outcome(false);
    };
    requests.showInterstitial = [](std::function<void()> action) {
        if (AdController* ads = FindAdController())
            ads->TryShowInterstitial(std::move(action));
        else if (action)
            action();
    };
    requests.precache = [] {
        if (AdController* ads = FindAdController()) ads->PrecacheAd();
    };
    return requests;
}

}  // namespace Ferrox
