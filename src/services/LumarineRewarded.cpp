/*
 * Shows a rewarded ad if the SDK has one ready and otherwise raises OnNotReady. Its handlers,
 * attached at registration, report each event, the reward included, and hold the wrapper's showing
 * flag from display to hiding.
 */
#include "services/LumarineRewarded.h"

#include "services/LumarineWrapper.h"

namespace Ferrox {

LumarineRewarded::LumarineRewarded(Veltra::IAdMediationSdk& sdk, std::string adUnitId, bool showImmediate)
    : LumarineBaseEvents(sdk, Rewarded, std::move(adUnitId)) {
    SetShowImmediate(showImmediate);
}

void LumarineRewarded::Show() {
    if (sdk_.IsRewardedReady(AdUnitId())) {
        sdk_.ShowRewarded(AdUnitId());
    } else {
        onNotReady_.Raise();
    }
}

void LumarineRewarded::RegisterHandlers() {
    Veltra::AdCallbacks& sdk = sdk_.Callbacks();
    Listen(sdk.rewardedLoaded, [this] { HandleLoaded(); });
    Listen(sdk.rewardedLoadFailed, [this](const std::string& message) { HandleLoadFailed(message); });
    Listen(sdk.rewardedDisplayed, [this] {
        ReportAnalytics(Opened);
        LumarineWrapper::SetShowingAds(true);
    });
    Listen(sdk.rewardedHidden, [this] {
        ReportAnalytics(Closed);
        LumarineWrapper::SetShowingAds(false);
    });
    // Unlike the interstitial, no new load is requested here, so the next ad needs another
    // creation request.
    Listen(sdk.rewardedDisplayFailed, [this](const std::string& message) {
        SetCrashKey(message);
        ReportAnalytics(FailedToShow);
    });
    Listen(sdk.rewardedReceivedReward, [this] { ReportAnalytics(UserEarnedReward); });
}

}  // namespace Ferrox
