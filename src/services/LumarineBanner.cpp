/*
 * Reports the banner's SDK events to analytics and keeps the wrapper's process-wide showing flag
 * raised from click to collapse, through handlers that start only at registration.
 */
#include "services/LumarineBanner.h"

#include "services/LumarineWrapper.h"

namespace Ferrox {

LumarineBanner::LumarineBanner(Veltra::IAdMediationSdk& sdk, std::string adUnitId, bool showImmediate)
    : LumarineBaseEvents(sdk, Banner, std::move(adUnitId)) {
    // Must run here: it can call the virtual LoadedSignal(), which the base constructor could not
    // dispatch to this class.
    SetShowImmediate(showImmediate);
}

void LumarineBanner::RegisterHandlers() {
    Veltra::AdCallbacks& sdk = sdk_.Callbacks();
    Listen(sdk.bannerLoaded, [this] { HandleLoaded(); });
    Listen(sdk.bannerLoadFailed, [this](const std::string& message) { HandleLoadFailed(message); });
    Listen(sdk.bannerClicked, [this] {
        ReportAnalytics(Opened);
        LumarineWrapper::SetShowingAds(true);
    });
    Listen(sdk.bannerCollapsed, [this] {
        ReportAnalytics(Closed);
        LumarineWrapper::SetShowingAds(false);
    });
}

}  // namespace Ferrox
