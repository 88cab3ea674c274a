#pragma once
// The banner: a strip at the bottom centre. Opening it (a click) counts as showing ads
// until it collapses again.

#include "services/LumarineBaseEvents.h"

namespace Ferrox {

class LumarineBanner final : public LumarineBaseEvents {
public:
    static constexpr const char* Banner = "banner";
    static constexpr const char* BannerADResponseID = "banner_ad_response_id";

    LumarineBanner(Veltra::IAdMediationSdk& sdk, std::string adUnitId, bool showImmediate);

    void Show() override { sdk_.ShowBanner(AdUnitId()); }

private:
    const char* CrashKey() const override { return BannerADResponseID; }
    Veltra::Signal<>& LoadedSignal() override { return sdk_.Callbacks().bannerLoaded; }
    void RegisterHandlers() override;
};

}  // namespace Ferrox
