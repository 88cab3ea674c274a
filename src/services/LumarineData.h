#pragma once
// The ad SDK's settings: its key and the ad unit identifiers (the Android ones serve every
// build, test mode or not), with the Advertisement component's own switches, as a designer
// writes them in assets/Services/Advertisement.json.
//
// The key is configuration, not code: the settings store's "ads.sdk_key" overrides the
// file's, and neither is ever written to a log or an event file.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "data/saveload/Field.h"
#include "services/TokenData.h"

namespace Ferrox {

struct LumarineData final : TokenData {
    static constexpr const char* ResourcePath = "Services/Advertisement";
    static constexpr std::string_view SdkKeySetting = "ads.sdk_key";

    std::string sdkKey;

    std::string GetBannerID(bool) const override { return androidBannerID; }
    std::string GetInterstitialID(bool) const override { return androidInterstitialID; }
    std::string GetRewardedID(bool) const override { return androidRewardedID; }

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"sdkKey", &LumarineData::sdkKey},
                          Field{"androidBannerID", &LumarineData::androidBannerID},
                          Field{"androidInterstitialID", &LumarineData::androidInterstitialID},
                          Field{"androidRewardedID", &LumarineData::androidRewardedID},
                          Field{"iOSBannerID", &LumarineData::iOSBannerID},
                          Field{"iOSInterstitialID", &LumarineData::iOSInterstitialID},
                          Field{"iOSRewardedID", &LumarineData::iOSRewardedID}};
    }
};

}  // namespace Ferrox
