#pragma once
// The first scene's ad component: makes the ad layer (LumarineWrapper) on the engine's ad
// SDK, publishes it in the registry as IAdsWrapper, and runs its two optional routines, a
// banner refresh every bannerRefreshRate seconds of play in which no ad is showing, and an
// interstitial every invokeRepeatingInterstitialRate seconds. The repeating interstitials
// do not go through AdController.
//
// It must be made before the analytics platform's start-up can complete: the wrapper starts
// the SDK on that event and does not look back for one already past.

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "services/AdvertisementSettings.h"
#include "services/IAdsWrapper.h"

namespace Ferrox {

class LumarineWrapper;

class Advertisement final : public Veltra::Component {
public:
    // Authored settings; set before Awake (ApplySettings, or field by field in tests).
    AdvertisementSettings settings;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    IAdsWrapper* AdsWrapper() const;

private:
    // Runs action every `seconds` of play while the SDK is ready.
    Veltra::Routine Every(const float& seconds, std::function<void()> action);

    std::shared_ptr<LumarineWrapper> wrapper_;
};

}  // namespace Ferrox
