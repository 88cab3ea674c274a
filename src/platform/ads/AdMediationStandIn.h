#pragma once
// The ad-mediation SDK as this machine has it: ads come from nowhere and go nowhere, but
// they are seen. A shown interstitial or rewarded ad covers the screen with a plain
// "Advertisement" card over every canvas, a countdown and a close button (an interstitial's
// appears after a few seconds; a rewarded ad closed early grants nothing), and ends by
// itself when its time is up, which is how headless runs get through them. A banner is a
// strip at the bottom centre inside the safe area; clicking it counts as opening it.
//
// Loads, shows and the start-up take a little time on the frames' unscaled clock and can be
// made to fail (AdStandInSettings). The fill draws come from the stand-in's own random
// numbers, so ads never shift the game's.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdStandInSettings.h"
#include "platform/ads/IAdMediationSdk.h"

namespace Veltra {

class AdOverlay;
class World;

class AdMediationStandIn final : public IAdMediationSdk {
public:
    enum class FullScreenKind { Interstitial, Rewarded };

    AdMediationStandIn(World& world, AdStandInSettings settings, std::uint64_t seed);
    ~AdMediationStandIn() override;

    void SetSdkKey(std::string key) override { sdkKey_ = std::move(key); }
    void Initialize(std::function<void(bool)> completed) override;
    void CreateBanner(std::string_view adUnitId) override;
    void ShowBanner(std::string_view adUnitId) override;
    void DestroyBanner(std::string_view adUnitId) override;
    void LoadInterstitial(std::string_view adUnitId) override;
    bool IsInterstitialReady(std::string_view) const override { return interstitial_.ready; }
    void ShowInterstitial(std::string_view adUnitId) override;
    void LoadRewarded(std::string_view adUnitId) override;
    bool IsRewardedReady(std::string_view) const override { return rewarded_.ready; }
    void ShowRewarded(std::string_view adUnitId) override;
    AdCallbacks& Callbacks() override { return callbacks_; }
    void Update(float unscaledSeconds) override;

    // What is on screen, for tests and the bot: a full-screen ad, and the banner.
    bool IsShowingFullScreen() const { return showing_.has_value(); }
    bool IsBannerVisible() const;
    // Presses the close button, as a player would; false while it is not shown.
    bool PressClose();
    // Clicks the banner, as a player would; false without a visible banner.
    bool ClickBanner();
    bool HasSdkKey() const { return !sdkKey_.empty(); }
    // How it behaves from now on; tests and demos change it while it runs.
    AdStandInSettings& Behaviour() { return settings_; }

private:
    struct FullScreenState {
        bool ready = false;
        // Seconds until the load in flight ends; below 0 when none is.
        float loading = -1.0f;
    };
    struct Showing {
        FullScreenKind kind;
        float elapsed = 0.0f;
        float duration = 0.0f;
        float closeAfter = 0.0f;
    };
    struct Banner {
        bool loaded = false;
        bool shown = false;
        float loading = -1.0f;
    };

    // Whether this load gets an ad, and the error message when not.
    bool Fill(std::string& error);
    void Load(FullScreenState& state);
    void Show(FullScreenKind kind);
    void TickLoads(float seconds);
    void TickShowing(float seconds);
    void EndShowing(bool completed);
    void RefreshBanner();
    AdOverlay& Overlay();

    World& world_;
    AdStandInSettings settings_;
    std::uint64_t randomState_;
    std::string sdkKey_;
    AdCallbacks callbacks_;
    std::function<void(bool)> initCompleted_;
    float initLeft_ = -1.0f;
    FullScreenState interstitial_;
    FullScreenState rewarded_;
    std::optional<Showing> showing_;
    std::map<std::string, Banner, std::less<>> banners_;
    float bannerClickLeft_ = -1.0f;
    std::unique_ptr<AdOverlay> overlay_;
};

}  // namespace Veltra
