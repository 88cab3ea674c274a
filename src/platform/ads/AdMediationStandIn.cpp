/*
 * Plays the part of an ad SDK with timers: start-up and loads only set countdowns, which Update
 * runs down before it reports the outcome. Interstitial and rewarded ads each have one state,
 * going from loading to ready to showing, and share a single showing slot, so one full-screen ad
 * runs at a time. Banners are kept by id and appear once they are both loaded and shown. In the
 * countdowns for start-up, loads and banner clicks, a negative value means that nothing is
 * running.
 */
#include "platform/ads/AdMediationStandIn.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/ads/AdOverlay.h"

namespace Veltra {

namespace {

const std::string NoFill = "No fill";
const std::string LoadRefused = "Load failed (ads.fail_load)";
const std::string NotReady = "Ad not ready";
const std::string ShowRefused = "Show failed (ads.fail_show)";

}  // namespace

// The set low bit keeps the state from being 0, which xorshift could never leave; seeds 6 and 7
// therefore give the same draws.
AdMediationStandIn::AdMediationStandIn(World& world, AdStandInSettings settings, std::uint64_t seed)
    : world_(world), settings_(settings), randomState_(seed | 1u) {}

AdMediationStandIn::~AdMediationStandIn() = default;

void AdMediationStandIn::Initialize(std::function<void(bool)> completed) {
    initCompleted_ = std::move(completed);
    // With Start::Never the countdown stays negative, so Update skips it and completed is not
    // called.
    initLeft_ = settings_.start == AdStandInSettings::Start::Never ? -1.0f : settings_.initSeconds;
}

void AdMediationStandIn::CreateBanner(std::string_view adUnitId) {
    Banner& banner = banners_[std::string(adUnitId)];
    banner = Banner{};
    banner.loading = settings_.loadSeconds;
}

void AdMediationStandIn::ShowBanner(std::string_view adUnitId) {
    const auto found = banners_.find(adUnitId);
    if (found == banners_.end()) return;
    // May come before the load ends: the flag is kept, and the refresh after loading makes the
    // banner visible.
    found->second.shown = true;
    RefreshBanner();
}

void AdMediationStandIn::DestroyBanner(std::string_view adUnitId) {
    const auto found = banners_.find(adUnitId);
    if (found == banners_.end()) return;
    banners_.erase(found);
    RefreshBanner();
}

// The ad unit id is ignored: each kind has one state, whichever unit asks.
void AdMediationStandIn::LoadInterstitial(std::string_view) { Load(interstitial_); }
void AdMediationStandIn::LoadRewarded(std::string_view) { Load(rewarded_); }

// A load already in flight is not started again; the SDKs do the same.
void AdMediationStandIn::Load(FullScreenState& state) {
    if (state.loading < 0.0f) state.loading = settings_.loadSeconds;
}

void AdMediationStandIn::ShowInterstitial(std::string_view) { Show(FullScreenKind::Interstitial); }
void AdMediationStandIn::ShowRewarded(std::string_view) { Show(FullScreenKind::Rewarded); }

void AdMediationStandIn::Show(FullScreenKind kind) {
    const bool rewarded = kind == FullScreenKind::Rewarded;
    FullScreenState& state = rewarded ? rewarded_ : interstitial_;
    auto& failed = rewarded ? callbacks_.rewardedDisplayFailed : callbacks_.interstitialDisplayFailed;
    if (showing_) return failed.Notify("Another ad is showing");
    if (!state.ready) return failed.Notify(NotReady);
    // Used up before the failShow test, so a refused show also needs a fresh load; the two
    // refusals above leave ready as it was.
    state.ready = false;
    if (settings_.failShow) return failed.Notify(ShowRefused);

    // A rewarded ad can be closed from the start, at the price of the reward; an interstitial only
    // once interstitialCloseAfter seconds have passed.
    showing_ = Showing{kind, 0.0f, rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds,
                       rewarded ? 0.0f : settings_.interstitialCloseAfter};
    Overlay().ShowFullScreen(rewarded ? "Rewarded video - watch to the end for your reward" : "Interstitial");
    // A tick of no time puts the first countdown on the overlay without waiting for Update.
    TickShowing(0.0f);
    (rewarded ? callbacks_.rewardedDisplayed : callbacks_.interstitialDisplayed).Notify();
}

void AdMediationStandIn::Update(float unscaledSeconds) {
    if (initLeft_ >= 0.0f) {
        initLeft_ -= unscaledSeconds;
        if (initLeft_ < 0.0f) {
            // Moved out first, so a handler that calls Initialize again does not replace the
            // function while it runs.
            auto completed = std::move(initCompleted_);
            if (completed) completed(settings_.start == AdStandInSettings::Start::Succeed);
        }
    }
    TickLoads(unscaledSeconds);
    if (showing_) TickShowing(unscaledSeconds);
    if (bannerClickLeft_ >= 0.0f) {
        bannerClickLeft_ -= unscaledSeconds;
        if (bannerClickLeft_ < 0.0f) callbacks_.bannerCollapsed.Notify();
    }
}

bool AdMediationStandIn::Fill(std::string& error) {
    if (settings_.failLoad) {
        error = LoadRefused;
        return false;
    }
    // xorshift64*: a tiny generator of the stand-in's own.
    randomState_ ^= randomState_ >> 12;
    randomState_ ^= randomState_ << 25;
    randomState_ ^= randomState_ >> 27;
    // The top 53 bits scaled by 2^-53 give a draw from 0 up to but not including 1, so a fillRate
    // of 1 always fills and 0 never does.
    const double draw = static_cast<double>((randomState_ * 2685821657736338717ULL) >> 11) * 0x1.0p-53;
    if (draw < settings_.fillRate) return true;
    error = NoFill;
    return false;
}

void AdMediationStandIn::TickLoads(float seconds) {
    const auto tick = [&](FullScreenState& state, Signal<>& loaded, Signal<const std::string&>& failed) {
        if (state.loading < 0.0f) return;
        state.loading -= seconds;
        if (state.loading >= 0.0f) return;
        std::string error;
        state.ready = Fill(error);
        // loading is already negative here, so a handler may start the next load at once.
        state.ready ? loaded.Notify() : failed.Notify(error);
    };
    tick(interstitial_, callbacks_.interstitialLoaded, callbacks_.interstitialLoadFailed);
    tick(rewarded_, callbacks_.rewardedLoaded, callbacks_.rewardedLoadFailed);
    for (auto& [id, banner] : banners_) {
        if (banner.loading < 0.0f) continue;
        banner.loading -= seconds;
        if (banner.loading >= 0.0f) continue;
        std::string error;
        banner.loaded = Fill(error);
        banner.loaded ? callbacks_.bannerLoaded.Notify() : callbacks_.bannerLoadFailed.Notify(error);
        // A handler may have destroyed banners; the map must not be walked any further.
        RefreshBanner();
        return;
    }
}

void AdMediationStandIn::TickShowing(float seconds) {
    Showing& showing = *showing_;
    showing.elapsed += seconds;
    if (showing.elapsed >= showing.duration) return EndShowing(true);
    // Rounded up: with duration 5 and elapsed 4.2 it gives 1, and it cannot give 0 while the ad
    // runs.
    const int left = static_cast<int>(std::ceil(showing.duration - showing.elapsed));
    const bool rewarded = showing.kind == FullScreenKind::Rewarded;
    const std::string countdown = rewarded ? fmt::format("Reward in {} s", left) : fmt::format("Ends in {} s", left);
    overlay_->UpdateFullScreen(countdown, showing.elapsed >= showing.closeAfter,
                               rewarded ? "Skip (no reward)" : "Close");
}

void AdMediationStandIn::EndShowing(bool completed) {
    const FullScreenKind kind = showing_->kind;
    // Cleared before the callbacks, so a handler can show another ad at once instead of being told
    // that one is showing; kind is copied first for that reason.
    showing_.reset();
    overlay_->HideFullScreen();
    if (kind == FullScreenKind::Interstitial) return callbacks_.interstitialHidden.Notify();
    if (completed) callbacks_.rewardedReceivedReward.Notify();
    callbacks_.rewardedHidden.Notify();
}

bool AdMediationStandIn::PressClose() {
    if (!showing_ || showing_->elapsed < showing_->closeAfter) return false;
    EndShowing(false);
    return true;
}

bool AdMediationStandIn::IsBannerVisible() const { return overlay_ && overlay_->BannerVisible(); }

bool AdMediationStandIn::ClickBanner() {
    if (!IsBannerVisible() || bannerClickLeft_ >= 0.0f) return false;
    callbacks_.bannerClicked.Notify();
    // Until this runs out in Update and bannerCollapsed is raised, further clicks are ignored.
    bannerClickLeft_ = settings_.bannerClickSeconds;
    return true;
}

void AdMediationStandIn::RefreshBanner() {
    bool visible = false;
    for (const auto& [id, banner] : banners_) visible = visible || (banner.loaded && banner.shown);
    // With no overlay there is nothing to hide, so one is not built just for that.
    if (!visible && !overlay_) return;
    Overlay().SetBannerVisible(visible);
}

// Built on first use, so a run that never shows an ad has none of it in its scenes.
AdOverlay& AdMediationStandIn::Overlay() {
    if (!overlay_) {
        overlay_ = std::make_unique<AdOverlay>(world_);
        overlay_->ClosePressed().Subscribe([this] { PressClose(); });
        overlay_->BannerClicked().Subscribe([this] { ClickBanner(); });
    }
    return *overlay_;
}

}  // namespace Veltra
