/*
 * Starts the ad SDK after analytics, then relays its signals as the wrapper's own events. Init()
 * creates the three kinds and starts the SDK, and a successful answer lets them register and
 * releases the creation requests that poll the initialized flag. Each request runs as a routine
 * owned by this object, so Shutdown() can stop it. The showing flag is static because the kinds
 * set it without holding a wrapper.
 */
#include "services/LumarineWrapper.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/RoutineWaits.h"
#include "platform/system/Log.h"
#include "services/CorvaneInitializer.h"
#include "services/LumarineBanner.h"
#include "services/LumarineInterstitial.h"
#include "services/LumarineRewarded.h"

namespace Ferrox {

bool LumarineWrapper::isInitializedInternal_ = false;
bool LumarineWrapper::isShowingAdsInternal_ = false;

void LumarineWrapper::ResetForTesting() {
    isInitializedInternal_ = false;
    isShowingAdsInternal_ = false;
}

LumarineWrapper::LumarineWrapper(const LumarineData& data, Veltra::IAdMediationSdk& sdk)
    : sdk_(sdk),
      sdkKey_(data.sdkKey),
      bannerId_(data.GetBannerID(false)),
      interstitialId_(data.GetInterstitialID(false)),
      rewardedId_(data.GetRewardedID(false)),
      analyticsStarted_(CorvaneInitializer::OnInitialized().SubscribeScoped(this, &LumarineWrapper::Init)) {}

// Defined here because the header only forward-declares the three kinds, and unique_ptr needs
// their full types to delete them.
LumarineWrapper::~LumarineWrapper() = default;

void LumarineWrapper::Shutdown() {
    // Repeated calls do nothing, and the flag also keeps a later Init() from starting the SDK.
    if (shutDown_) return;
    shutDown_ = true;
    analyticsStarted_.Reset();
    // The waiting routines hold this pointer and use the kinds, so they are stopped before the
    // kinds are destroyed below.
    Veltra::Engine::Current().GetRoutines().StopAll(this);
    for (const auto& unsubscribe : unsubscribers_) unsubscribe();
    unsubscribers_.clear();
    banner_.reset();
    interstitial_.reset();
    rewarded_.reset();
}

template <typename... Args, typename Handler>
void LumarineWrapper::Listen(Veltra::Signal<Args...>& signal, Handler handler) {
    const auto id = signal.Subscribe(std::move(handler));
    // The signal is captured by reference, so these entries must run while the SDK's callbacks
    // still exist.
    unsubscribers_.push_back([&signal, id] { signal.Unsubscribe(id); });
}

void LumarineWrapper::Init() {
    if (banner_ || shutDown_) return;  // the SDK is started once a run
    banner_ = std::make_unique<LumarineBanner>(sdk_, bannerId_, false);
    interstitial_ = std::make_unique<LumarineInterstitial>(sdk_, interstitialId_, false);
    rewarded_ = std::make_unique<LumarineRewarded>(sdk_, rewardedId_, false);
    for (LumarineBaseEvents* kind :
         {static_cast<LumarineBaseEvents*>(banner_.get()), static_cast<LumarineBaseEvents*>(interstitial_.get()),
          static_cast<LumarineBaseEvents*>(rewarded_.get())}) {
        // Each kind attaches its SDK handlers only when this list is raised, which a failed start
        // never does.
        onInitialized_.Subscribe([kind] { kind->OnInitialized().Raise(); });
    }
    interstitial_->OnNotReady().Subscribe([this] { interstitialSuccess_.Raise(false); });
    rewarded_->OnNotReady().Subscribe([this] { rewardedSuccess_.Raise(false); });
    // The key goes in before the start, and the subscriptions above are already in place should
    // the SDK answer at once.
    sdk_.SetSdkKey(sdkKey_);
    sdk_.Initialize([this](bool success) { HandleSdkInitialized(success); });
}

void LumarineWrapper::HandleSdkInitialized(bool success) {
    if (success) {
        // Raised before the flag is set, so the kinds are registered before any waiting creation
        // can go ahead; subscribers called here still see IsInitialized() as false.
        onInitialized_.Raise();
        isInitializedInternal_ = true;
    } else {
        Veltra::Log::Warning(InitFailed);
    }
    // Runs on failure too, so SDK signals are relayed even when the start did not succeed.
    SubscribeTranslation();
}

void LumarineWrapper::SubscribeTranslation() {
    // A second answer from the SDK would otherwise attach every handler again and raise each event
    // twice.
    if (translationSubscribed_) return;
    translationSubscribed_ = true;
    Veltra::AdCallbacks& sdk = sdk_.Callbacks();
    Listen(sdk.bannerLoaded, [this] { bannerLoaded_.Raise(true); });
    Listen(sdk.bannerLoadFailed, [this](const std::string&) { bannerLoaded_.Raise(false); });
    Listen(sdk.bannerClicked, [this] { bannerClicked_.Raise(); });
    Listen(sdk.bannerCollapsed, [this] { bannerCollapsed_.Raise(); });
    Listen(sdk.interstitialLoaded, [this] { interstitialLoaded_.Raise(true); });
    // No show can follow a failed load, so the success event is raised as false as well, to end
    // any request waiting on it.
    Listen(sdk.interstitialLoadFailed, [this](const std::string&) {
        interstitialLoaded_.Raise(false);
        interstitialSuccess_.Raise(false);
    });
    Listen(sdk.interstitialDisplayFailed, [this](const std::string&) {
        interstitialDisplayed_.Raise(false);
        interstitialSuccess_.Raise(false);
    });
    Listen(sdk.interstitialDisplayed, [this] { interstitialDisplayed_.Raise(true); });
    Listen(sdk.interstitialHidden, [this] {
        interstitialHidden_.Raise();
        interstitialSuccess_.Raise(true);
    });
    Listen(sdk.rewardedLoaded, [this] { rewardedLoaded_.Raise(true); });
    Listen(sdk.rewardedLoadFailed, [this](const std::string&) {
        rewardedLoaded_.Raise(false);
        rewardedSuccess_.Raise(false);
    });
    Listen(sdk.rewardedDisplayFailed, [this](const std::string&) {
        rewardedDisplayed_.Raise(false);
        rewardedSuccess_.Raise(false);
    });
    Listen(sdk.rewardedDisplayed, [this] { rewardedDisplayed_.Raise(true); });
    // Since the reward comes before the hiding, an ad watched to its reward raises success as true
    // and then false, while one closed early raises only false. A waiter should therefore settle
    // on the first value.
    Listen(sdk.rewardedHidden, [this] {
        rewardedHidden_.Raise();
        rewardedSuccess_.Raise(false);
    });
    Listen(sdk.rewardedReceivedReward, [this] {
        rewardedReward_.Raise();
        rewardedSuccess_.Raise(true);
    });
}

// The parameters are taken by value because they must live in the coroutine's frame across the
// waits; a reference to a caller's temporary would dangle.
Veltra::Routine LumarineWrapper::WaitForInitialization(std::function<void()> then, std::string warning,
                                                       std::function<void()> expired) {
    // Readiness is tested before the limit: yields 0 to 149 each wait a frame, and an SDK that is
    // ready after the 150th still runs then(). If it is ready from the start, no frame is spent.
    for (int yields = 0; !isInitializedInternal_; ++yields) {
        if (yields == WaitTime) {
            Veltra::Log::Warning(warning);
            if (expired) expired();
            co_return;
        }
        co_await Veltra::NextFrame{};
    }
    then();
}

void LumarineWrapper::CreatBanner(bool showImmediate) {
    CreatBanner(bannerId_, showImmediate, BannerPosition::BottomCenter);
}

void LumarineWrapper::CreatBanner(std::string_view bannerID, bool showImmediate, BannerPosition) {
    // The identifier is copied into a string because the view may not outlive a wait of many
    // frames.
    auto create = [this, id = std::string(bannerID), showImmediate] {
        // Removes an earlier banner with this identifier first, so a repeated request replaces it.
        // The show setting is changed before the new banner is created, so its load already
        // follows it.
        sdk_.DestroyBanner(id);
        if (banner_) banner_->SetShowImmediate(showImmediate);
        sdk_.CreateBanner(id);
    };
    // A banner has no success event, so when the wait runs out only the warning is written.
    Veltra::Engine::Current().GetRoutines().Start(
        this, WaitForInitialization(std::move(create), std::string(InitFailed) + " : banner", nullptr));
}

void LumarineWrapper::CreatInterstitial(bool showImmediate) {
    auto load = [this, showImmediate] {
        interstitial_->SetShowImmediate(showImmediate);
        sdk_.LoadInterstitial(interstitialId_);
    };
    Veltra::Engine::Current().GetRoutines().Start(
        this, WaitForInitialization(std::move(load), std::string(InitFailed) + " : interstitial",
                                    [this] { interstitialSuccess_.Raise(false); }));
}

void LumarineWrapper::CreatRewarded(bool showImmediate) {
    auto load = [this, showImmediate] {
        rewarded_->SetShowImmediate(showImmediate);
        sdk_.LoadRewarded(rewardedId_);
    };
    Veltra::Engine::Current().GetRoutines().Start(
        this, WaitForInitialization(std::move(load), std::string(InitFailed) + " : rewarded",
                                    [this] { rewardedSuccess_.Raise(false); }));
}

void LumarineWrapper::ShowBanner() {
    // Before Init() and after Shutdown() there is no banner object, and the call does nothing.
    if (banner_) banner_->Show();
}

void LumarineWrapper::ShowInterstitial() {
    if (interstitial_) interstitial_->Show();
}

void LumarineWrapper::ShowRewarded() {
    if (rewarded_) rewarded_->Show();
}

void LumarineWrapper::RemoveBanner() {
    if (banner_) sdk_.DestroyBanner(banner_->AdUnitId());
}

}  // namespace Ferrox
