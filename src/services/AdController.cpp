#include "services/AdController.h"

#include <utility>

#include "core/mediator/MC.h"
#include "platform/system/Log.h"
#include "services/ICustomAdsWrapper.h"

namespace Ferrox {

void AdController::Awake() {
    General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::None);
    General::Mediator::MC::Instance().Add<IBootSetup<AdController>>(this, General::Mediator::SetMode::None);
}

void AdController::OnDestroy() { Leave(); }

void AdController::Setup() {
    Leave();
    if (!General::Mediator::MC::Instance().GetSingleComponent(this, adsWrapper_) || !adsWrapper_) return;
    sdkStarted_ = adsWrapper_->OnInitialized().SubscribeScoped(this, &AdController::SubscribeOnEvents);
    SubscribeOnEvents();
}

// Called again when the SDK has started; it subscribes once, so the controller keeps its
// place among the outcomes' listeners.
void AdController::SubscribeOnEvents() {
    if (rewardedViewed_.Active() || adsWrapper_ == nullptr) return;
    ICustomAdsWrapper& custom = adsWrapper_->CustomAPI();
    rewardedViewed_ = custom.RewardedShowSuccessEvent().SubscribeScoped(this, &AdController::HandleRewardedViewed);
    interstitialViewed_ =
        custom.InterstitialShowSuccessEvent().SubscribeScoped(this, &AdController::HandleInterstitialViewed);
}

void AdController::Leave() {
    sdkStarted_.Reset();
    rewardedViewed_.Reset();
    interstitialViewed_.Reset();
    watchedRewardedStillUp_ = false;
    adsWrapper_.reset();
}

void AdController::TryShowInterstitial(std::function<void()> onInterstitialViewed) {
    if (!canInterstitialCall_) return;
    if (adsWrapper_ == nullptr) {  // no ad layer: the request fails at once
        if (onInterstitialViewed) onInterstitialViewed();
        return;
    }
    onCurrentInterstitialViewed_ = std::move(onInterstitialViewed);
    SetCanCallToAd(false);
    adsWrapper_->CreatInterstitial(true);
}

void AdController::TryShowRewarded(std::function<void(bool)> onRewardedViewed) {
    if (!canRewardedCall_) return;
    if (adsWrapper_ == nullptr) {
        if (onRewardedViewed) onRewardedViewed(false);
        return;
    }
    onCurrentRewardedViewed_ = std::move(onRewardedViewed);
    SetCanCallToAd(false);
    adsWrapper_->CreatRewarded(true);
}

// The callback is taken out before it runs, so one that asks for the next ad at once is
// accepted and keeps its own callback. A watched ad reports once more, false, as it is
// hidden; that report is still the watched ad's, so it must not answer the next request.
void AdController::HandleRewardedViewed(bool isSuccess) {
    if (!isSuccess && watchedRewardedStillUp_) {
        watchedRewardedStillUp_ = false;
        return;
    }
    watchedRewardedStillUp_ = isSuccess;
    auto callback = std::exchange(onCurrentRewardedViewed_, nullptr);
    SetCanCallToAd(true);
    if (callback) callback(isSuccess);
}

void AdController::HandleInterstitialViewed(bool) {
    auto callback = std::exchange(onCurrentInterstitialViewed_, nullptr);
    SetCanCallToAd(true);
    if (callback) callback();
}

void AdController::SetCanCallToAd(bool canCall) {
    canRewardedCall_ = canCall;
    canInterstitialCall_ = canCall;
}

void AdController::CheckInterstitialPrecache(bool isPrecached) {
    if (isPrecached || adsWrapper_ == nullptr) return;
    adsWrapper_->CreatInterstitial(false);
    Veltra::Log::Info(PrecacheInterAgain);
}

void AdController::CheckRewardedPrecache(bool isPrecached) {
    if (isPrecached || adsWrapper_ == nullptr) return;
    adsWrapper_->CreatRewarded(false);
    Veltra::Log::Info(PrecacheRewardAgain);
}

}  // namespace Ferrox
