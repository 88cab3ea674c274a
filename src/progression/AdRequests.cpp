#include "progression/AdRequests.h"

#include <utility>

#include "core/mediator/MC.h"

#if __has_include("services/AdController.h")
#include "services/AdController.h"
#define FERROX_HAS_AD_CONTROLLER 1
#else
#include "platform/system/Log.h"
#define FERROX_HAS_AD_CONTROLLER 0
#endif

namespace Ferrox {

#if FERROX_HAS_AD_CONTROLLER

namespace {

AdController* FindAdController() {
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

#else

// This build has no ad layer yet: every request ends at once, as without an ad SDK.
AdRequests AdRequests::FromRegistry() {
    AdRequests requests;
    requests.showRewarded = [](RewardedOutcome outcome) {
        Veltra::Log::Warning("AdRequests: this build has no ad layer; the rewarded ad counts as not watched.");
        if (outcome) outcome(false);
    };
    requests.showInterstitial = [](std::function<void()> action) {
        if (action) action();
    };
    requests.precache = [] {};
    return requests;
}

#endif

}  // namespace Ferrox
