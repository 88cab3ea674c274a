#pragma once
// Where every part of the game asks for an interstitial or a rewarded ad. One request runs
// at a time: a request made while another runs is dropped, and its callback is never
// called. The outcome goes back to the one caller that asked: a rewarded request's callback
// learns whether the reward was earned. Only the first report of an ad is its outcome: the
// second one a watched rewarded ad gives as it is hidden is dropped, so a callback that asks
// for the next ad at once hears that ad's own outcome.
//
// Every request it accepts gets an outcome: a load that fails, a show with nothing ready,
// and an SDK that is not ready within the ad layer's wait all end it with a failure and
// open the controller to the next request. So it listens to the outcomes from Setup on,
// not only once the SDK has started. Without an ad layer (Setup found none) a request fails
// at once: its callback is called with no reward.
//
// Registered in the registry under its own type (SetMode::None) when it is created. Its
// subscriptions to the ad layer end with it, or with the next Setup.

#include <functional>
#include <memory>

#include "core/IBootSetup.h"
#include "core/ScopedSubscription.h"
#include "platform/core/Component.h"

namespace Ferrox {

class IAdsWrapper;

class AdController final : public Veltra::Component, public IBootSetup<AdController> {
public:
    static constexpr const char* PrecacheInterAgain = "Precache inter again";
    static constexpr const char* PrecacheRewardAgain = "Precache reward again";

    void Awake() override;
    void OnDestroy() override;

    // Finds the ad layer in the registry; the boot sequence calls it.
    void Setup() override;
    void SubscribeOnEvents();

    void TryShowInterstitial(std::function<void()> onInterstitialViewed);
    void TryShowRewarded(std::function<void(bool)> onRewardedViewed);
    void HandleRewardedViewed(bool isSuccess);
    void HandleInterstitialViewed(bool isSuccess);

    // Opens the controller to requests without calling a pending callback.
    void PrecacheAd() { SetCanCallToAd(true); }
    void SetCanCallToAd(bool canCall);
    void CheckInterstitialPrecache(bool isPrecached);
    void CheckRewardedPrecache(bool isPrecached);

    bool CanRewardedCall() const { return canRewardedCall_; }
    bool CanInterstitialCall() const { return canInterstitialCall_; }

private:
    void Leave();

    bool canRewardedCall_ = true;
    bool canInterstitialCall_ = true;
    std::function<void(bool)> onCurrentRewardedViewed_;
    std::function<void()> onCurrentInterstitialViewed_;
    std::shared_ptr<IAdsWrapper> adsWrapper_;
    General::ScopedSubscription sdkStarted_;
    General::ScopedSubscription rewardedViewed_;
    General::ScopedSubscription interstitialViewed_;
    // A watched rewarded ad whose report on hiding is still to come.
    bool watchedRewardedStillUp_ = false;
};

}  // namespace Ferrox
