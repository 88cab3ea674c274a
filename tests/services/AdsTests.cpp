// The ad layer end to end on the SDK stand-in: one request at a time, every accepted
// request answered once whatever goes wrong, the exact "ads" events, crash keys, the
// banner refresh, and the key kept out of every log and file.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ads/AdMediationStandIn.h"
#include "platform/system/Storage.h"
#include "services/AdController.h"
#include "services/Advertisement.h"
#include "services/Analytics.h"
#include "services/ICustomAdsWrapper.h"
#include "services/LumarineWrapper.h"
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"

namespace Ferrox::Testing {
namespace {

using ::testing::ElementsAre;
using Veltra::AdStandInSettings;
using Veltra::LogType;
using Veltra::Testing::LogCapture;

// Distinctive enough to search for: the last test looks for this text in the logs and files.
constexpr const char* AdsSdkKey = "secret-sdk-key-1234";

class AdsTest : public ServicesFixture {
protected:
    // Cleared before and after a test, so wrapper state that is not tied to one object can neither
    // come in from an earlier test nor leak into the next.
    AdsTest() { LumarineWrapper::ResetForTesting(); }
    ~AdsTest() override { LumarineWrapper::ResetForTesting(); }

    // The first scene's order: analytics, the ads (before analytics has started), the controller.
    void Boot(AdStandInSettings settings = {}, AdvertisementSettings ads = {}) {
        auto sdk = std::make_unique<Veltra::AdMediationStandIn>(GetWorld(), settings, 7);
        sdk_ = sdk.get();
        GetEngine().SetAds(std::move(sdk));
        SetMobile(true);
        MainScene().CreateObject("Analytics").AddComponent<Analytics>();
        ads.lumarineData.sdkKey = AdsSdkKey;
        ads.lumarineData.androidRewardedID = "rewarded-unit";
        // Its settings are authored: in place before it wakes.
        auto& object = MainScene().CreateObject("Advertisement");
        object.SetActive(false);
        advertisement_ = &object.AddComponent<Advertisement>();
        advertisement_->settings = ads;
        object.SetActive(true);
        controller_ = &MainScene().CreateObject("AdController").AddComponent<AdController>();
        // Boot returns before the SDK has started. A test that makes a request at once therefore
        // exercises one made too early; a test that needs the SDK ready must run frames first.
        controller_->Setup();
        FinishCheck();
    }
    // Counts 60 frames to the second. The added half rounds to the nearest frame, so a product a
    // hair under a whole number does not lose one: 1.5 seconds give 90 frames.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    std::vector<std::string> AdsEvents() const { return Recorded(CorvaneFile()); }

    ICustomAdsWrapper& Wrapper() { return advertisement_->AdsWrapper()->CustomAPI(); }

    Veltra::AdMediationStandIn* sdk_ = nullptr;
    Ferrox::Advertisement* advertisement_ = nullptr;
    AdController* controller_ = nullptr;
};

enum class AdRequest { Rewarded, Interstitial };

struct FaultCase {
    const char* name;
    AdRequest request;
    std::function<void(AdStandInSettings&)> configure;
    // Seconds after which the player presses close; none: the ad is left to end.
    std::optional<float> closeAt;
    // Compared for rewarded requests only; an interstitial reports no result, just that it is
    // over.
    bool rewarded;
    // Null means that no warning is checked, not that none may be logged.
    const char* warning;
};

class AdFaultTest : public AdsTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AdFaultTest, EveryAcceptedRequestGetsOneOutcomeAndTheNextIsAccepted) {
    const FaultCase& fault = GetParam();
    AdStandInSettings settings;
    if (fault.configure) fault.configure(settings);
    // Begins before Boot, so warnings from the SDK's start are caught as well.
    LogCapture log;
    // Set up without running a frame first: the request comes before the SDK is ready.
    Boot(settings);
    std::vector<bool> outcomes;
    if (fault.request == AdRequest::Rewarded) {
        controller_->TryShowRewarded([&](bool earned) { outcomes.push_back(earned); });
    } else {
        // Records true whenever the callback runs, so for interstitials the number of outcomes is
        // what counts.
        controller_->TryShowInterstitial([&] { outcomes.push_back(true); });
    }
    // The accepted request already holds the slot, before anything has loaded.
    EXPECT_FALSE(controller_->CanRewardedCall());
    if (fault.closeAt) {
        Seconds(*fault.closeAt);
        EXPECT_TRUE(sdk_->IsShowingFullScreen());
        EXPECT_TRUE(sdk_->PressClose());
    }
    // Long enough for the wait, the load and a whole ad, so a second outcome, or one that never
    // came, shows up in the count below.
    Seconds(15.0f);

    ASSERT_EQ(outcomes.size(), 1u) << log.Dump();
    if (fault.request == AdRequest::Rewarded) {
        EXPECT_EQ(outcomes[0], fault.rewarded);
    }
    EXPECT_FALSE(sdk_->IsShowingFullScreen());
    EXPECT_TRUE(controller_->CanRewardedCall());
    EXPECT_TRUE(controller_->CanInterstitialCall());
    if (fault.warning) {
        EXPECT_TRUE(log.Contains(LogType::Warning, fault.warning)) << log.Dump();
    }
}

// A rewarded ad closed after 3 seconds earns nothing. An interstitial is answered whether it is
// watched, closed, fails to load or has no SDK to run on: its caller waits for the end and not for
// success. Where the SDK never starts, a rewarded request is answered with false rather than left
// hanging.
INSTANTIATE_TEST_SUITE_P(
    Faults, AdFaultTest,
    ::testing::Values(FaultCase{"RewardedWatched", AdRequest::Rewarded, nullptr, std::nullopt, true, nullptr},
                      FaultCase{"RewardedClosedEarly", AdRequest::Rewarded, nullptr, 3.0f, false, nullptr},
                      FaultCase{"RewardedLoadFails", AdRequest::Rewarded, [](auto& s) { s.failLoad = true; },
                                std::nullopt, false,
                                "HandleFailedToReceiveAd event received with message: Load failed (ads.fail_load)"},
                      FaultCase{"RewardedNoFill", AdRequest::Rewarded, [](auto& s) { s.fillRate = 0.0f; }, std::nullopt,
                                false, "HandleFailedToReceiveAd event received with message: No fill"},
                      FaultCase{"RewardedShowFails", AdRequest::Rewarded, [](auto& s) { s.failShow = true; },
                                std::nullopt, false, nullptr},
                      FaultCase{"RewardedNeverInitialized", AdRequest::Rewarded,
                                [](auto& s) { s.start = AdStandInSettings::Start::Never; }, std::nullopt, false,
                                "Could not successfully initialized Lumarine : rewarded"},
                      FaultCase{"RewardedInitializationFails", AdRequest::Rewarded,
                                [](auto& s) { s.start = AdStandInSettings::Start::Fail; }, std::nullopt, false,
                                "Could not successfully initialized Lumarine"},
                      FaultCase{"InterstitialWatched", AdRequest::Interstitial, nullptr, std::nullopt, true, nullptr},
                      FaultCase{"InterstitialClosed", AdRequest::Interstitial, nullptr, 3.5f, true, nullptr},
                      FaultCase{"InterstitialLoadFails", AdRequest::Interstitial, [](auto& s) { s.failLoad = true; },
                                std::nullopt, true, nullptr},
                      FaultCase{"InterstitialNeverInitialized", AdRequest::Interstitial,
                                [](auto& s) { s.start = AdStandInSettings::Start::Never; }, std::nullopt, true,
                                "Could not successfully initialized Lumarine : interstitial"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(AdsTest, ASecondRequestWhileOneRunsIsDroppedAndNeverAnswered) {
    Boot();
    int first = 0, second = 0;
    controller_->TryShowRewarded([&](bool) { ++first; });
    controller_->TryShowRewarded([&](bool) { ++second; });
    // One slot serves both kinds, so the interstitial is dropped as well. Neither dropped callback
    // runs, not even when the first ad ends.
    controller_->TryShowInterstitial([&] { ++second; });
    Seconds(15.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(AdsTest, TheSdkStartingAfterSetupLeavesOneListenerPerOutcome) {
    Boot();
    ASSERT_FALSE(advertisement_->AdsWrapper()->IsInitialized());
    Seconds(1.0f);
    ASSERT_TRUE(advertisement_->AdsWrapper()->IsInitialized());
    // The controller is set up before the SDK is ready, and the late start must not add a second
    // subscription. Two listeners would report one ad twice.
    EXPECT_EQ(Wrapper().RewardedShowSuccessEvent().Count(), 1u);
    EXPECT_EQ(Wrapper().InterstitialShowSuccessEvent().Count(), 1u);
}

// The first rewarded ad is watched; its callback asks for the next one, which ends this way.
struct NextAdCase {
    const char* name;
    // Seconds into the next ad after which the player presses close; none: it is watched.
    std::optional<float> closeAt;
    const char* outcome;
};

class NextAdTest : public AdsTest, public ::testing::WithParamInterface<NextAdCase> {};

// A watched ad sends its reward and later, on being hidden, a "false" outcome. The next request is
// made in between, inside the reward callback, so that late "false" must not be taken as the next
// ad's answer.
TEST_P(NextAdTest, ARewardedCallbackThatAsksForTheNextAdGetsThatAdsOwnOutcome) {
    Boot();
    std::vector<std::string> outcomes;
    controller_->TryShowRewarded([&](bool earned) {
        outcomes.push_back(earned ? "first earned" : "first lost");
        controller_->TryShowRewarded([&](bool again) { outcomes.push_back(again ? "next earned" : "next lost"); });
    });
    // By 12 seconds the first ad's 10 have run and the next one is on screen, still without an
    // outcome.
    Seconds(12.0f);
    ASSERT_THAT(outcomes, ElementsAre("first earned"));
    EXPECT_TRUE(sdk_->IsShowingFullScreen());
    EXPECT_FALSE(controller_->CanRewardedCall());
    if (GetParam().closeAt) {
        Seconds(*GetParam().closeAt);
        EXPECT_TRUE(sdk_->PressClose());
    }
    Seconds(15.0f);
    EXPECT_THAT(outcomes, ElementsAre("first earned", GetParam().outcome));
    EXPECT_TRUE(controller_->CanRewardedCall());
}

INSTANTIATE_TEST_SUITE_P(NextAds, NextAdTest,
                         ::testing::Values(NextAdCase{"Watched", std::nullopt, "next earned"},
                                           NextAdCase{"ClosedEarly", 3.0f, "next lost"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(AdsTest, AWatchedRewardedAdReportsItsRewardBeforeItIsHiddenAndTheExactEvents) {
    Boot();
    std::vector<std::string> order;
    ICustomAdsWrapper& wrapper = Wrapper();
    wrapper.RewardedOnAdReceivedRewardEvent().Subscribe([&] { order.push_back("reward"); });
    wrapper.RewardedOnAdHiddenEvent().Subscribe([&] { order.push_back("hidden"); });
    wrapper.RewardedShowSuccessEvent().Subscribe([&](bool success) { order.push_back(success ? "true" : "false"); });
    controller_->TryShowRewarded([&](bool earned) { order.push_back(earned ? "earned" : "lost"); });
    Seconds(15.0f);
    // The controller answers its caller at the reward, on "true". Hiding the ad then sends
    // "false", which must not answer again: "earned" appears once and "lost" not at all.
    EXPECT_THAT(order, ElementsAre("reward", "earned", "true", "hidden", "false"));
    EXPECT_THAT(AdsEvents(), ElementsAre(R"(ads {"rewarded":"loaded"})", R"(ads {"rewarded":"opened"})",
                                         R"(ads {"rewarded":"user_earned_reward"})", R"(ads {"rewarded":"closed"})"));
}

TEST_F(AdsTest, ALoadFailureSetsTheKindsCrashKey) {
    AdStandInSettings settings;
    settings.failLoad = true;
    LogCapture log;
    Boot(settings);
    // Without a callback, so the failure must be handled when there is nobody to tell.
    controller_->TryShowRewarded(nullptr);
    Seconds(2.0f);
    const auto keys = Veltra::Storage::ReadAllText(DataDir() / Veltra::CorvaneStandIn::CrashKeysFileName);
    ASSERT_TRUE(keys.has_value());
    EXPECT_THAT(*keys, ::testing::HasSubstr(R"x("rewarded_ad_response_id": "Load failed (ads.fail_load)")x"));
    EXPECT_TRUE(log.Contains(LogType::Log, "LoadAdError rewarded ->> Load failed (ads.fail_load)")) << log.Dump();
    // The whole list: a failed load leads to no opened or closed event.
    EXPECT_THAT(AdsEvents(), ElementsAre(R"(ads {"rewarded":"failed_to_load"})"));
}

TEST_F(AdsTest, AnInterstitialThatFailsToShowIsLoadedAgainAndShownAtOnce) {
    AdStandInSettings settings;
    settings.failShow = true;
    Boot(settings);
    int answered = 0;
    controller_->TryShowInterstitial([&] { ++answered; });
    Seconds(1.5f);
    // The caller is answered although no ad was seen, so the game can go on.
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(sdk_->IsShowingFullScreen());
    EXPECT_THAT(AdsEvents(), ::testing::Contains(R"(ads {"interstitial":"failed_to_show"})"));
    // The reload after the failure is shown the moment it loads, with no new request.
    sdk_->Behaviour().failShow = false;
    Seconds(1.5f);
    EXPECT_TRUE(sdk_->IsShowingFullScreen());
    // Still 1: the reloaded ad belongs to no request, and showing it must not answer the first
    // caller again.
    EXPECT_EQ(answered, 1);
}

TEST_F(AdsTest, TheBannerIsRecreatedAfterFifteenSecondsOfPlayWithNoAdShowing) {
    AdvertisementSettings ads;
    ads.onStartInitBanner = true;
    ads.refreshRate = true;
    ads.bannerRefreshRate = 15.0f;
    Boot({}, ads);
    Seconds(2.0f);
    EXPECT_TRUE(sdk_->IsBannerVisible());
    int loads = 0;
    // Subscribed once the first banner is up, so what is counted is refreshes.
    Wrapper().BannerOnAdLoadedEvent().Subscribe([&](bool) { ++loads; });
    // An ad on screen for its 10 seconds does not count towards the refresh.
    controller_->TryShowRewarded(nullptr);
    // About 15.5 seconds after the start a plain clock would have refreshed the banner, but
    // without the ad's 10 seconds only some 5.5 have counted. After 13 more it is about 18.5, past
    // 15 and short of 30, so one load.
    Seconds(13.5f);
    EXPECT_EQ(loads, 0);
    Seconds(13.0f);
    EXPECT_EQ(loads, 1);
}

TEST_F(AdsTest, TheSdkKeyIsNeverWrittenToALogOrAFile) {
    LogCapture log;
    AdStandInSettings settings;
    // A failing load brings in the error paths, which write to the log and to the crash keys.
    settings.failLoad = true;
    Boot(settings);
    controller_->TryShowRewarded(nullptr);
    Seconds(3.0f);
    // Shows that the key did reach the SDK; otherwise the searches below would pass for a key that
    // was never used.
    EXPECT_TRUE(sdk_->HasSdkKey());
    EXPECT_THAT(log.Dump(), ::testing::Not(::testing::HasSubstr(AdsSdkKey)));
    // Goes through what the run left in the data folder, the crash keys among it.
    for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
        EXPECT_THAT(Veltra::Storage::ReadAllText(entry.path()).value_or(""),
                    ::testing::Not(::testing::HasSubstr(AdsSdkKey)))
            << entry.path();
    }
}

}  // namespace
}  // namespace Ferrox::Testing
