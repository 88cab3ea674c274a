/*
 * Registers two demo scenes that share one builder and differ only in the rewarded flag. The
 * builder lays out the gallery, adds an ad layer if its settings load, and hands that layer and a
 * controller to a small component. Its Start then brings up the SDK, sets up the controller and
 * asks for one ad, so the builder must fill in its pointers before Start runs.
 */
#include "app/AdsView.h"

#include <optional>

#include "app/UiGallery.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/system/Log.h"
#include "services/AdController.h"
#include "services/Advertisement.h"
#include "services/LumarineWrapper.h"

namespace Ferrox {
namespace {

// Starts the ad layer at once, as the analytics start-up would, then asks for one ad.
class AdDemo final : public Veltra::Component {
public:
    bool rewarded = false;
    // Null when the ad settings did not load; the controller is set in every case.
    Advertisement* advertisement = nullptr;
    AdController* controller = nullptr;

    void Start() override {
        // The cast is unchecked: the wrapper here has to be a LumarineWrapper.
        if (advertisement) static_cast<LumarineWrapper*>(advertisement->AdsWrapper())->Init();
        controller->Setup();
        if (rewarded) {
            controller->TryShowRewarded(
                [](bool earned) { Veltra::Log::Info(earned ? "Ads demo: reward earned." : "Ads demo: no reward."); });
        } else {
            controller->TryShowInterstitial([] { Veltra::Log::Info("Ads demo: interstitial over."); });
        }
    }
};

void BuildAdsView(Veltra::Scene& scene, bool rewarded) {
    UiGallery::Build(scene);
    // As in the game: a broken ad file leaves no ad layer, and the request fails at once.
    Advertisement* advertisement = nullptr;
    if (std::optional<AdvertisementSettings> settings = AdvertisementSettings::Load()) {
        Veltra::SceneObject& ads = scene.CreateObject("Advertisement");
        // Kept inactive while the component is added and configured, so that it comes to life with
        // these settings already in place.
        ads.SetActive(false);
        advertisement = &ads.AddComponent<Advertisement>();
        advertisement->settings = *settings;
        // Overrides the loaded value, whatever the file says.
        advertisement->settings.onStartInitBanner = true;
        ads.SetActive(true);
    }
    auto& demo = scene.CreateObject("AdDemo").AddComponent<AdDemo>();
    demo.rewarded = rewarded;
    demo.advertisement = advertisement;
    demo.controller = &scene.CreateObject("AdController").AddComponent<AdController>();
}

}  // namespace

void AdsView::Register(Veltra::SceneManager& scenes) {
    scenes.Register(InterstitialScene, [](Veltra::Scene& scene) { BuildAdsView(scene, false); });
    scenes.Register(RewardedScene, [](Veltra::Scene& scene) { BuildAdsView(scene, true); });
}

}  // namespace Ferrox
