/*
 * Shows an interstitial if the SDK has one ready and otherwise raises OnNotReady. Its handlers,
 * attached at registration, report each event and hold the wrapper's showing flag from display to
 * hiding.
 */
#include "services/LumarineInterstitial.h"

#include "services/LumarineWrapper.h"

namespace Ferrox {

LumarineInterstitial::LumarineInterstitial(Veltra::IAdMediationSdk& sdk, std::string adUnitId, bool showImmediate)
    : LumarineBaseEvents(sdk, Interstitial, std::move(adUnitId)) {
    SetShowImmediate(showImmediate);
}

void LumarineInterstitial::Show() {
    if (sdk_.IsInterstitialReady(AdUnitId())) {
        sdk_.ShowInterstitial(AdUnitId());
    } else {
        onNotReady_.Raise();
    }
}

void LumarineInterstitial::RegisterHandlers() {
    Veltra::AdCallbacks& sdk = sdk_.Callbacks();
    Listen(sdk.interstitialLoaded, [this] { HandleLoaded(); });
    Listen(sdk.interstitialLoadFailed, [this](const std::string& message) { HandleLoadFailed(message); });
    Listen(sdk.interstitialDisplayed, [this] {
        ReportAnalytics(Opened);
        LumarineWrapper::SetShowingAds(true);
    });
    Listen(sdk.interstitialHidden, [this] {
        ReportAnalytics(Closed);
        LumarineWrapper::SetShowingAds(false);
    });
    Listen(sdk.interstitialDisplayFailed, [this](const std::string& message) {
        SetCrashKey(message);
        ReportAnalytics(FailedToShow);
        // A failed display asks for a fresh ad at once; if showImmediate is on, that load is shown
        // as soon as it arrives.
        sdk_.LoadInterstitial(AdUnitId());
    });
}

}  // namespace Ferrox
