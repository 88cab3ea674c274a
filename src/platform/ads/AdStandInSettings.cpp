/*
 * Starts from the struct's defaults and overwrites a field when the store holds a usable value for
 * it. The durations are not read here, so they keep their defaults.
 */
#include "platform/ads/AdStandInSettings.h"

#include <cmath>
#include <string>

#include "platform/system/Log.h"
#include "platform/system/Settings.h"

namespace Veltra {

AdStandInSettings AdStandInSettings::FromSettings(const Settings& settings) {
    AdStandInSettings result;
    const float fill = settings.GetFloat(FillRateKey, result.fillRate);
    // Both ends are accepted; 1.2, -0.1 or NaN leaves the default of 1, which the warning names.
    if (std::isfinite(fill) && fill >= 0.0f && fill <= 1.0f) {
        result.fillRate = fill;
    } else {
        Log::Warning("Ads: " + std::string(FillRateKey) + " must be between 0 and 1; using 1.");
    }
    // Any number other than 0 switches these on.
    result.failLoad = settings.GetInt(FailLoadKey, 0) != 0;
    result.failShow = settings.GetInt(FailShowKey, 0) != 0;
    const std::string start = settings.GetString(StartKey, "succeed");
    if (start == "fail") {
        result.start = Start::Fail;
    } else if (start == "never") {
        result.start = Start::Never;
    } else if (start != "succeed") {
        Log::Warning("Ads: " + std::string(StartKey) + " is '" + start +
                     "', not succeed, fail or never; using succeed.");
    }
    return result;
}

}  // namespace Veltra
