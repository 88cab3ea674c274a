#pragma once
// The scenes AdInterstitial and AdRewarded: the interface gallery with the ad layer on the
// SDK stand-in, its banner at the bottom, and one full-screen ad of that kind asked for
// through the AdController as soon as the SDK is up (about a second in). The stand-in
// behaves as the settings say (ads.fill_rate, ads.fail_load, ads.fail_show, ads.init), so
// each failure can be watched too.

namespace Veltra {
class SceneManager;
}

namespace Ferrox {

class AdsView {
public:
    static constexpr const char* InterstitialScene = "AdInterstitial";
    static constexpr const char* RewardedScene = "AdRewarded";
    static void Register(Veltra::SceneManager& scenes);
};

}  // namespace Ferrox
