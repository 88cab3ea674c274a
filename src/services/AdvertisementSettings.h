#pragma once
// The Advertisement component's authored settings, as a designer writes them in
// assets/Services/Advertisement.json: the banner refresh and repeating interstitial
// switches and rates, and the SDK's settings.

#include <optional>
#include <string_view>
#include <tuple>

#include "data/saveload/Field.h"
#include "services/LumarineData.h"

namespace Ferrox {

struct AdvertisementSettings {
    bool refreshRate = false;
    float bannerRefreshRate = 15.0f;
    bool onStartInitBanner = false;
    bool invokeRepeatingInterstitial = false;
    float invokeRepeatingInterstitialRate = 60.0f;
    LumarineData lumarineData;

    // The resource read whole, with the SDK key taken from the settings store when it has
    // one; nullopt with one error naming the resource and the reason (never the key).
    static std::optional<AdvertisementSettings> Load(std::string_view resourcePath = LumarineData::ResourcePath);

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{
            Field{"refreshRate", &AdvertisementSettings::refreshRate},
            Field{"bannerRefreshRate", &AdvertisementSettings::bannerRefreshRate},
            Field{"onStartInitBanner", &AdvertisementSettings::onStartInitBanner},
            Field{"invokeRepeatingInterstitial", &AdvertisementSettings::invokeRepeatingInterstitial},
            Field{"invokeRepeatingInterstitialRate", &AdvertisementSettings::invokeRepeatingInterstitialRate},
            Field{"lumarineData", &AdvertisementSettings::lumarineData}};
    }
};

}  // namespace Ferrox
