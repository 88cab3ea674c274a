// The analytics controller: the exact event and parameters each game event and each ad
// seen to the end sends, and what sends nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"
#include "data/db/PlayerDb.h"
#include "platform/ads/AdMediationStandIn.h"
#include "services/Analytics.h"
#include "services/AnalyticsController.h"
#include "services/LumarineWrapper.h"
#include "services/ServicesFixture.h"

namespace Ferrox::Testing {
namespace {

using General::Mediator::MC;
using General::Mediator::SetMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test gets a started analytics layer, an event system and registered level and player
// records, but no controller. The tests make the controller themselves, because they differ in how
// often they call Setup and in how the controller goes away.
class AnalyticsControllerTest : public ServicesFixture {
protected:
    AnalyticsControllerTest() {
        // Reset here as well as in the destructor, so that static state left by an earlier test
        // cannot leak into this one.
        LumarineWrapper::ResetForTesting();
        // Without the phone setting the wrapper only logs an event, and no test here would find a
        // record.
        SetMobile(true);
        MainScene().CreateObject("Analytics").AddComponent<Analytics>();
        StartAnalytics();
        bus_ = &MainScene().CreateObject("Events").AddComponent<GameEventSystem>();
        // This is the source of "Level_2" in the expected records. The weapon upgrade events take
        // their level from the event's argument instead.
        levels_->currentLevel = 2;
        // The fixture keeps its own pointers to the registered records, so a case can still change
        // the player after the controller is set up.
        MC::Instance().Add(levels_, SetMode::Force);
        MC::Instance().Add(player_, SetMode::Force);
    }
    ~AnalyticsControllerTest() override {
        // wrapper_ is null unless the test called UseAdLayer. The shutdown comes before the static
        // reset, and the base fixture is still whole at this point.
        if (wrapper_) wrapper_->Shutdown();
        LumarineWrapper::ResetForTesting();
    }

    // Setup is called directly, so no frame has to pass before events are raised. The returned
    // reference lets a test call Setup again on the same controller.
    AnalyticsController& SetUpController() {
        auto& controller = MainScene().CreateObject("AnalyticsController").AddComponent<AnalyticsController>();
        controller.Setup();
        return controller;
    }
    // A started ad layer in the registry; its SDK's callbacks make the ad events.
    Veltra::AdCallbacks& UseAdLayer() {
        auto sdk = std::make_unique<Veltra::AdMediationStandIn>(GetWorld(), Veltra::AdStandInSettings{}, 3);
        // Taken before the move below. Moving the unique_ptr hands over ownership but leaves the
        // SDK object where it is, so the reference stays good while the engine keeps that SDK.
        Veltra::AdCallbacks& callbacks = sdk->Callbacks();
        GetEngine().SetAds(std::move(sdk));
        wrapper_ = std::make_shared<LumarineWrapper>(LumarineData{}, GetEngine().GetAds());
        // The interface is named explicitly; otherwise the type would be deduced from the pointer
        // as LumarineWrapper.
        MC::Instance().Add<IAdsWrapper>(wrapper_, SetMode::Force);
        wrapper_->Init();
        // Initialization needs frames to finish. The check that follows is an EXPECT because an
        // ASSERT cannot be used in a function that returns a value.
        Step(60);
        EXPECT_TRUE(wrapper_->IsInitialized());
        return callbacks;
    }
    // Starting the ad layer can put "ads" lines into the same record, so the ad tests compare only
    // the impressions, in the order they were sent.
    std::vector<std::string> Impressions() const {
        std::vector<std::string> impressions;
        for (const std::string& line : Recorded(CorvaneFile())) {
            // Searching backwards from position 0 can match only at the start of the line, which
            // makes this a prefix test.
            if (line.rfind("impression", 0) == 0) impressions.push_back(line);
        }
        return impressions;
    }

    // A plain pointer, because the scene object owns the component.
    GameEventSystem* bus_;
    std::shared_ptr<LumarineWrapper> wrapper_;
    // Both records are made by their initializers before the constructor body runs, so they exist
    // by the time it registers them.
    std::shared_ptr<LevelsDb> levels_ = std::make_shared<LevelsDb>();
    std::shared_ptr<PlayerDb> player_ = std::make_shared<PlayerDb>();
};

struct GameEventCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    std::function<void(GameEventSystem&, PlayerDb&)> raise;
    // The recorded event, or none.
    const char* sent;
};

class GameEventAnalyticsTest : public AnalyticsControllerTest, public ::testing::WithParamInterface<GameEventCase> {
protected:
    // Compares the whole record, not just one line of it: an event handled twice would leave two
    // lines and fail, as would a stray line in the case that expects none.
    void ExpectSentOnce() {
        GetParam().raise(*bus_, *player_);
        if (GetParam().sent == nullptr) {
            EXPECT_THAT(Recorded(CorvaneFile()), IsEmpty());
        } else {
            EXPECT_THAT(Recorded(CorvaneFile()), ElementsAre(GetParam().sent));
        }
    }
};

TEST_P(GameEventAnalyticsTest, SendsTheEventWithItsParameters) {
    SetUpController();
    ExpectSentOnce();
}

TEST_P(GameEventAnalyticsTest, ASecondSetupStillSendsItOnce) {
    // The second call runs on the same controller, so handlers subscribed twice would show up as a
    // doubled record.
    SetUpController().Setup();
    ExpectSentOnce();
}

// Also replayed by the destroyed-controller test below. Level events add a suffix, as in
// "Level_2_Start", while session and restart events send plain "Level_2". A weapon upgrade raised
// with 3 sends "Level_3", although the current level is 2.
const GameEventCase kGameEvents[] = {
    GameEventCase{"LevelStart", [](auto& bus, auto&) { bus.HandleLevelStart(); },
                  R"(Level_Number_Start {"Level_Number_Start":"Level_2_Start"})"},
    GameEventCase{"LevelComplete", [](auto& bus, auto&) { bus.HandleLevelComplete(); },
                  R"(Level_Number_Complete {"Level_Number_Complete":"Level_2_Complete"})"},
    GameEventCase{"SessionStart", [](auto& bus, auto&) { bus.HandleSessionStart(); },
                  R"(Session_Start {"Session_Start":"Level_2"})"},
    GameEventCase{"SessionComplete", [](auto& bus, auto&) { bus.HandleSessionComplete(); },
                  R"(Session_Complete {"Session_Complete":"Level_2"})"},
    GameEventCase{"RestartClick", [](auto& bus, auto&) { bus.HandleClickType(ClickType::RestartLevel); },
                  R"(Restart {"Restart":"Level_2"})"},
    GameEventCase{"ContinueClick", [](auto& bus, auto&) { bus.HandleClickType(ClickType::ContinueLevel); }, nullptr},
    GameEventCase{"MechaPurchase",
                  [](auto& bus, auto& player) {
                      // The purchase event carries no argument, so the type must be in the player
                      // record before the event is raised.
                      player.currentMechaType = MechaType::Medium;
                      bus.HandleMechaPurchase();
                  },
                  R"(Mecha_Purchase {"Mecha_Purchase":"Medium"})"},
    GameEventCase{"WeaponUpgrade", [](auto& bus, auto&) { bus.HandleWeaponUpgrade(3); },
                  R"(Weapon_Upgrade {"Weapon_Upgrade":"Upgrade_Small_Minigun","Level_N":"Level_3"})"},
    GameEventCase{"WeaponUpgradeRewarded",
                  [](auto& bus, auto& player) {
                      // The two types join into "Upgrade_Large_Rocket", and the argument 1 becomes
                      // "Level_1". The plain upgrade case above leaves the record alone and gets a
                      // new record's Small and Minigun.
                      player.currentMechaType = MechaType::Large;
                      player.currentWeaponType = WeaponType::Rocket;
                      bus.HandleWeaponUpgradeRewarded(1);
                  },
                  R"(WeaponUpgrade_Rewarded {"WeaponUpgrade_Rewarded":"Upgrade_Large_Rocket","Level_N":"Level_1"})"},
    GameEventCase{"RewardShown", [](auto& bus, auto&) { bus.HandleRewardShown(RewardedType::RewardMultiplierX3); },
                  R"(Reward_Shown {"Reward_Shown":"RewardMultiplierX3"})"},
    GameEventCase{"RewardActivated", [](auto& bus, auto&) { bus.HandleRewardActivated(RewardedType::FillTheClip); },
                  R"(Reward_Activated {"Reward_Activated":"FillTheClip"})"}};

INSTANTIATE_TEST_SUITE_P(Events, GameEventAnalyticsTest, ::testing::ValuesIn(kGameEvents),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(AnalyticsControllerTest, OnlyAnAdSeenToTheEndSendsAnImpression) {
    Veltra::AdCallbacks& callbacks = UseAdLayer();
    SetUpController();

    // Four callbacks give two impressions. A hidden interstitial counts as seen, but a hidden
    // rewarded ad does not: only the reward itself does.
    callbacks.interstitialLoadFailed.Notify("No fill");
    callbacks.interstitialHidden.Notify();
    callbacks.rewardedHidden.Notify();
    callbacks.rewardedReceivedReward.Notify();
    EXPECT_THAT(Impressions(),
                ElementsAre(R"(impression_interstitial {"impression_interstitial":"impression_interstitial"})",
                            R"(impression_rewarded {"impression_rewarded":"impression_rewarded"})"));
}

TEST_F(AnalyticsControllerTest, ASecondSetupSendsEachImpressionOnce) {
    Veltra::AdCallbacks& callbacks = UseAdLayer();
    SetUpController().Setup();

    callbacks.interstitialHidden.Notify();
    callbacks.rewardedReceivedReward.Notify();
    EXPECT_THAT(Impressions(),
                ElementsAre(R"(impression_interstitial {"impression_interstitial":"impression_interstitial"})",
                            R"(impression_rewarded {"impression_rewarded":"impression_rewarded"})"));
}

// How the controller goes before the events come.
struct GoneCase {
    const char* name;
    // A controller on an object that was never switched on is set up by hand and never woken,
    // so it never hears OnDestroy either.
    bool woken;
};

class GoneAnalyticsTest : public AnalyticsControllerTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneAnalyticsTest, NothingIsSentOnceTheControllerIsDestroyed) {
    // The ad layer comes first, so the controller has ad events as well as game events to let go
    // of.
    Veltra::AdCallbacks& callbacks = UseAdLayer();
    Veltra::SceneObject& object = MainScene().CreateObject("AnalyticsController");
    // Must come before AddComponent: on an object that is still active, the component would be
    // woken as it is added.
    object.SetActive(GetParam().woken);
    object.AddComponent<AnalyticsController>().Setup();
    Veltra::Object::Destroy(object);
    // Lets the destruction take effect before any event is raised.
    Step();

    // A handler left behind would run on the freed controller, which the sanitizer reports.
    for (const GameEventCase& event : kGameEvents) event.raise(*bus_, *player_);
    callbacks.interstitialHidden.Notify();
    callbacks.rewardedReceivedReward.Notify();
    // The ad layer's own "ads" lines are allowed, so the record need not be empty. A line from the
    // controller, such as one starting with "Restart" or "impression", would fail.
    EXPECT_THAT(Recorded(CorvaneFile()), ::testing::Each(::testing::StartsWith("ads ")));
}

INSTANTIATE_TEST_SUITE_P(Ways, GoneAnalyticsTest,
                         ::testing::Values(GoneCase{"AfterWaking", true}, GoneCase{"NeverWoken", false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
