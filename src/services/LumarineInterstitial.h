#pragma once
// The interstitial ad: loaded on request, shown only when the SDK has one ready.

#include "services/LumarineBaseEvents.h"

namespace Ferrox {

class LumarineInterstitial final : public LumarineBaseEvents {
public:
    static constexpr const char* Interstitial = "interstitial";
    static constexpr const char* InterstitialADResponseID = "interstitial_ad_response_id";

    LumarineInterstitial(Veltra::IAdMediationSdk& sdk, std::string adUnitId, bool showImmediate);

    // With none ready, nothing is shown and OnNotReady is raised, so a request waiting on
    // this show still gets its outcome.
    void Show() override;
    General::Callback<>& OnNotReady() { return onNotReady_; }

private:
    const char* CrashKey() const override { return InterstitialADResponseID; }
    Veltra::Signal<>& LoadedSignal() override { return sdk_.Callbacks().interstitialLoaded; }
    void RegisterHandlers() override;

    General::Callback<> onNotReady_;
};

}  // namespace Ferrox
