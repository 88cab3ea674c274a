#pragma once
// The ad unit identifiers a game is given by its ad network, per platform.

#include <string>

namespace Ferrox {

struct TokenData {
    std::string androidBannerID;
    std::string androidInterstitialID;
    std::string androidRewardedID;
    std::string iOSBannerID;
    std::string iOSInterstitialID;
    std::string iOSRewardedID;

    virtual ~TokenData() = default;
    virtual std::string GetBannerID(bool testMode) const = 0;
    virtual std::string GetInterstitialID(bool testMode) const = 0;
    virtual std::string GetRewardedID(bool testMode) const = 0;
};

}  // namespace Ferrox
