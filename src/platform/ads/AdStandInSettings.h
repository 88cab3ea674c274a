#pragma once
// How the ad stand-in behaves, from the settings store (keys below) so that tests, demos
// and `ferrox play` flags can make ads fail in each way a real network does.

#include <string_view>

namespace Veltra {

class Settings;

struct AdStandInSettings {
    enum class Start { Succeed, Fail, Never };

    static constexpr std::string_view FillRateKey = "ads.fill_rate";
    static constexpr std::string_view FailLoadKey = "ads.fail_load";
    static constexpr std::string_view FailShowKey = "ads.fail_show";
    static constexpr std::string_view StartKey = "ads.init";  // "succeed", "fail" or "never"

    // The share of loads that get an ad, 0 to 1.
    float fillRate = 1.0f;
    bool failLoad = false;
    bool failShow = false;
    Start start = Start::Succeed;
    float initSeconds = 0.3f;
    float loadSeconds = 0.5f;
    float interstitialSeconds = 5.0f;
    // An interstitial's close button appears this long after it is shown.
    float interstitialCloseAfter = 2.0f;
    float rewardedSeconds = 10.0f;
    // A clicked banner reports itself collapsed (the player came back) after this long.
    float bannerClickSeconds = 1.0f;

    // Unknown or out-of-range values are warned about once and left at their defaults.
    static AdStandInSettings FromSettings(const Settings& settings);
};

}  // namespace Veltra
