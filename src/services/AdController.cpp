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

void AdController::OnDestroy() { Unsubscribe(); }

void AdController::Setup() {
    Unsubscribe();
    if (!General::Mediator::MC::Instance().GetSingleComponent(this, adsWrapper_) || !adsWrapper_) return;
    adsWrapper_->OnInitialized().Subscribe(this, &AdController::SubscribeOnEvents);
    SubscribeOnEvents();
}

// Called again when the SDK has started; it subscribes once.
void AdController::SubscribeOnEvents() {
    if (subscribed_ || adsWrapper_ == nullptr) return;
    subscribed_ = true;
    ICustomAdsWrapper& custom = adsWrapper_->CustomAPI();
    custom.RewardedShowSuccessEvent().Subscribe(this, &AdController::HandleRewardedViewed);
    custom.InterstitialShowSuccessEvent().Subscribe(this, &AdController::HandleInterstitialViewed);
}

void AdController::Unsubscribe() {
    if (adsWrapper_ == nullptr) return;
    adsWrapper_->OnInitialized().Unsubscribe(this, &AdController::SubscribeOnEvents);
    if (subscribed_) {
        ICustomAdsWrapper& custom = adsWrapper_->CustomAPI();
        custom.RewardedShowSuccessEvent().Unsubscribe(this, &AdController::HandleRewardedViewed);
        custom.InterstitialShowSuccessEvent().Unsubscribe(this, &AdController::HandleInterstitialViewed);
    }
    subscribed_ = false;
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
// accepted and keeps its own callback.
void AdController::HandleRewardedViewed(bool isSuccess) {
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
