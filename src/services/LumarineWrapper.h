#pragma once
// The only code that talks to the ad-mediation SDK. It starts the SDK once the analytics
// platform has started (CorvaneInitializer), waits for the SDK before it asks for an ad,
// and turns the SDK's many callbacks into the plain events of ICustomAdsWrapper.
//
// A creation asked for before the SDK is ready waits for it, a frame at a time, up to
// WaitTime frames, without holding up its caller. When the wait runs out (the SDK failed
// or hangs), a request for an interstitial or rewarded ad ends with a failed
// ...ShowSuccessEvent, so whoever waits on it hears back; so does a show with no ad ready.
//
// Made and registered by the Advertisement component; main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/ScopedSubscription.h"
#include "platform/ads/IAdMediationSdk.h"
#include "platform/core/Routine.h"
#include "services/ICustomAdsWrapper.h"
#include "services/LumarineData.h"

namespace Ferrox {

class LumarineBanner;
class LumarineInterstitial;
class LumarineRewarded;

class LumarineWrapper final : public ICustomAdsWrapper {
public:
    static constexpr int WaitTime = 150;
    static constexpr const char* InitFailed = "Could not successfully initialized Lumarine";

    LumarineWrapper(const LumarineData& data, Veltra::IAdMediationSdk& sdk);
    ~LumarineWrapper() override;
    LumarineWrapper(const LumarineWrapper&) = delete;
    LumarineWrapper& operator=(const LumarineWrapper&) = delete;

    // Creates the three kinds and starts the SDK; the analytics platform's start-up calls it.
    void Init();
    // Leaves the analytics start-up and the SDK, and stops its waits. The registry may keep
    // the object past the engine, so this is done while the engine is still there (the
    // Advertisement component's end), not by the destructor.
    void Shutdown();

    // IAdsWrapper
    CallbackView<> OnInitialized() override { return CallbackView<>(onInitialized_); }
    ICustomAdsWrapper& CustomAPI() override { return *this; }
    bool IsInitialized() const override { return isInitializedInternal_; }
    bool IsShowingAds() const override { return isShowingAdsInternal_; }
    void CreatBanner(bool showImmediate) override;
    void ShowBanner() override;
    void CreatInterstitial(bool showImmediate) override;
    void ShowInterstitial() override;
    void CreatRewarded(bool showImmediate) override;
    void ShowRewarded() override;

    // ICustomAdsWrapper
    void CreatBanner(std::string_view bannerID, bool showImmediate, BannerPosition position) override;
    void RemoveBanner() override;
    CallbackView<bool> BannerOnAdLoadedEvent() override { return CallbackView<bool>(bannerLoaded_); }
    CallbackView<> BannerOnAdClickedEvent() override { return CallbackView<>(bannerClicked_); }
    CallbackView<> BannerOnAdCollapsedEvent() override { return CallbackView<>(bannerCollapsed_); }
    CallbackView<bool> InterstitialOnAdLoadedEvent() override { return CallbackView<bool>(interstitialLoaded_); }
    CallbackView<bool> InterstitialOnAdDisplayedEvent() override { return CallbackView<bool>(interstitialDisplayed_); }
    CallbackView<> InterstitialOnAdHiddenEvent() override { return CallbackView<>(interstitialHidden_); }
    CallbackView<bool> InterstitialShowSuccessEvent() override { return CallbackView<bool>(interstitialSuccess_); }
    CallbackView<bool> RewardedOnAdLoadedEvent() override { return CallbackView<bool>(rewardedLoaded_); }
    CallbackView<bool> RewardedOnAdDisplayedEvent() override { return CallbackView<bool>(rewardedDisplayed_); }
    CallbackView<> RewardedOnAdHiddenEvent() override { return CallbackView<>(rewardedHidden_); }
    CallbackView<> RewardedOnAdReceivedRewardEvent() override { return CallbackView<>(rewardedReward_); }
    CallbackView<bool> RewardedShowSuccessEvent() override { return CallbackView<bool>(rewardedSuccess_); }
    IAdsWrapper& GeneralAPI() override { return *this; }

    // The process-wide flags; the kinds set the showing one from the SDK's events.
    static void SetShowingAds(bool showing) { isShowingAdsInternal_ = showing; }
    static void ResetForTesting();

private:
    void HandleSdkInitialized(bool success);
    void SubscribeTranslation();
    // Runs then once the SDK is ready, or writes warning and runs expired when it is not
    // within WaitTime frames.
    Veltra::Routine WaitForInitialization(std::function<void()> then, std::string warning,
                                          std::function<void()> expired);
    template <typename... Args, typename Handler>
    void Listen(Veltra::Signal<Args...>& signal, Handler handler);

    static bool isInitializedInternal_;
    static bool isShowingAdsInternal_;

    Veltra::IAdMediationSdk& sdk_;
    std::string sdkKey_;
    std::string bannerId_;
    std::string interstitialId_;
    std::string rewardedId_;
    std::unique_ptr<LumarineBanner> banner_;
    std::unique_ptr<LumarineInterstitial> interstitial_;
    std::unique_ptr<LumarineRewarded> rewarded_;
    // The analytics platform's start-up, until Shutdown.
    General::ScopedSubscription analyticsStarted_;
    bool translationSubscribed_ = false;
    bool shutDown_ = false;
    // Run by Shutdown, not the destructor: the SDK's signals may be gone by then.
    std::vector<std::function<void()>> unsubscribers_;

    General::Callback<> onInitialized_;
    General::Callback<bool> bannerLoaded_;
    General::Callback<> bannerClicked_;
    General::Callback<> bannerCollapsed_;
    General::Callback<bool> interstitialLoaded_;
    General::Callback<bool> interstitialDisplayed_;
    General::Callback<> interstitialHidden_;
    General::Callback<bool> interstitialSuccess_;
    General::Callback<bool> rewardedLoaded_;
    General::Callback<bool> rewardedDisplayed_;
    General::Callback<> rewardedHidden_;
    General::Callback<> rewardedReward_;
    General::Callback<bool> rewardedSuccess_;
};

}  // namespace Ferrox
