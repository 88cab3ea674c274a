// The upgrades: the stored levels brought in line with the configuration at set-up, the
// prices and statistics of each level, paying with money or with a rewarded ad, trading the
// mecha up, and the saved mecha the configuration does not know.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progression/ProgressionFixture.h"
#include "support/LogCapture.h"

namespace Ferrox::Testing {
namespace {

using Mecha::MechaPurchaseEntityConfig;
using Mecha::WeaponUpgradeEntityConfig;
using testing::ElementsAre;
using testing::Pair;

class UpgradesControllerTest : public ProgressionFixture {
protected:
    // Subscribes before a test runs Setup, so an event sent at set-up would be recorded as well.
    // The number in the text is the level the event carries, which is the new one: going from
    // level 1 to 2 gives "purchase 2".
    UpgradesControllerTest() {
        bus->WeaponUpgradeCallback().Subscribe(
            [this](int level) { events.push_back("purchase " + std::to_string(level)); });
        bus->WeaponUpgradeRewardedCallback().Subscribe(
            [this](int level) { events.push_back("rewarded " + std::to_string(level)); });
        bus->MechaPurchaseCallback().Subscribe([this] { events.push_back("mecha"); });
    }
    // Offer 0 is the mecha, so this is for index 1 and up. The cast to a reference throws
    // std::bad_cast on an offer of another kind instead of giving a null pointer.
    const WeaponUpgradeEntityConfig& Weapon(std::size_t index) const {
        return dynamic_cast<const WeaponUpgradeEntityConfig&>(*Offer(index));
    }
    std::vector<std::pair<WeaponType, int>> Levels(MechaType mecha) const {
        const UpgradeDb::WeaponLevels& levels = upgradeDb->allUpgrades.Get(mecha);
        return {levels.begin(), levels.end()};
    }
    std::vector<std::pair<WeaponType, WeaponData>> Stats() const {
        return {playerDb->currentMechaWeaponData.begin(), playerDb->currentMechaWeaponData.end()};
    }

    std::vector<std::string> events;
};

TEST_F(UpgradesControllerTest, AFirstRunStoresNineLevelsAtZeroAndGivesTheSmallMechasStartingWeapons) {
    // A weapon other than the first, so that the Minigun expected at the end can only come from
    // Setup.
    playerDb->currentWeaponType = WeaponType::Rocket;
    controller->Setup();
    ASSERT_EQ(upgradeDb->allUpgrades.Count(), 3u);
    for (const auto& entry : upgradeDb->allUpgrades)
        EXPECT_THAT(Levels(entry.first), ElementsAre(Pair(WeaponType::Minigun, 0), Pair(WeaponType::Cannon, 0),
                                                     Pair(WeaponType::Rocket, 0)));
    // The arguments of StatsAt are mecha, weapon and level, so (0, 2, 0) is the small mecha's
    // rocket at level 0.
    EXPECT_THAT(Stats(),
                ElementsAre(Pair(WeaponType::Minigun, StatsAt(0, 0, 0)), Pair(WeaponType::Cannon, StatsAt(0, 1, 0)),
                            Pair(WeaponType::Rocket, StatsAt(0, 2, 0))));
    EXPECT_EQ(playerDb->currentWeaponType, WeaponType::Minigun);
}

TEST_F(UpgradesControllerTest, SetupDropsWhatTheConfigurationNoLongerHasAddsWhatItGainedAndKeepsTheRest) {
    // The saved levels and the configuration are made to differ both ways: Small lacks two weapons
    // it is configured with, while Large has a minigun level the configuration drops and lacks the
    // cannon.
    upgradeDb->allUpgrades.Set(MechaType::Small, {{WeaponType::Cannon, 2}});
    upgradeDb->allUpgrades.Set(MechaType::Large, {{WeaponType::Rocket, 3}, {WeaponType::Minigun, 1}});
    controller->upgradesConfig.upgradesData.Remove(MechaType::Medium);
    controller->upgradesConfig.upgradesData.Get(MechaType::Large).Remove(WeaponType::Minigun);
    controller->Setup();
    EXPECT_THAT(upgradeDb->allUpgrades.Keys(), ElementsAre(MechaType::Small, MechaType::Large));
    // What was saved keeps its place and level, and gained weapons follow at level 0. That is why
    // the cannon comes before the minigun here, unlike on a first run.
    EXPECT_THAT(Levels(MechaType::Small),
                ElementsAre(Pair(WeaponType::Cannon, 2), Pair(WeaponType::Minigun, 0), Pair(WeaponType::Rocket, 0)));
    EXPECT_THAT(Levels(MechaType::Large), ElementsAre(Pair(WeaponType::Rocket, 3), Pair(WeaponType::Cannon, 0)));
    // The statistics reflect the levels as brought in line, so the kept level 2 counts at once.
    EXPECT_EQ(playerDb->currentMechaWeaponData.Get(WeaponType::Cannon), StatsAt(0, 1, 2));
}

// A saved level outside the minigun's four levels is brought to the nearest one at set-up,
// so the next purchase is charged for a level that exists.
struct SavedLevelCase {
    int saved;
    int kept;
};

class SavedLevelTest : public UpgradesControllerTest, public testing::WithParamInterface<SavedLevelCase> {};

TEST_P(SavedLevelTest, SetupKeepsTheSavedLevelWithinTheConfiguredOnes) {
    // Medium is not the mecha being played, so this also shows that Setup corrects the levels of
    // mechas other than the current one.
    upgradeDb->allUpgrades.Set(MechaType::Medium, {{WeaponType::Minigun, GetParam().saved}});
    Veltra::Testing::LogCapture log;
    controller->Setup();
    EXPECT_EQ(Level(MechaType::Medium, WeaponType::Minigun), GetParam().kept);
    // A level already in range must pass without a warning; a corrected one is reported with both
    // the old and the new value.
    if (GetParam().saved == GetParam().kept) {
        EXPECT_TRUE(log.Messages(Veltra::LogType::Warning).empty()) << log;
    } else {
        EXPECT_TRUE(log.Contains(Veltra::LogType::Warning,
                                 "UpgradesController: the saved level " + std::to_string(GetParam().saved) +
                                     " of the Medium mecha's Minigun is outside its levels 0 to 3; it is now " +
                                     std::to_string(GetParam().kept) + "."))
            << log;
    }
}

// The edges 0 and 3 are kept, 4 is the first level too high, and 11 and -5 show that a far value
// lands on the nearest edge and not just one step closer.
INSTANTIATE_TEST_SUITE_P(Levels, SavedLevelTest,
                         testing::Values(SavedLevelCase{0, 0}, SavedLevelCase{3, 3}, SavedLevelCase{4, 3},
                                         SavedLevelCase{11, 3}, SavedLevelCase{-5, 0}));

// A stored level, and what the cannon's offer (four levels) then says.
struct LevelCase {
    int stored;
    int current;
    bool canRelease;
    int price;  // of the next level, asked only while it can be released
};

class WeaponLevelTest : public UpgradesControllerTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(WeaponLevelTest, TheOfferReadsTheStoredLevelClampedToTheConfiguredOnes) {
    controller->Setup();
    // Written after Setup, which would have corrected it. The offer has to clamp by itself when it
    // reads the level: a stored 7 reads as 3 and is closed, a stored -2 reads as 0 and costs 100.
    upgradeDb->allUpgrades.Get(MechaType::Small).Set(WeaponType::Cannon, GetParam().stored);
    const WeaponUpgradeEntityConfig& cannon = Weapon(2);
    ASSERT_EQ(cannon.weaponType, WeaponType::Cannon);
    EXPECT_EQ(cannon.GetCurrentLevel(), GetParam().current);
    EXPECT_EQ(cannon.CanRelease(), GetParam().canRelease);
    if (GetParam().canRelease) {
        EXPECT_EQ(cannon.GetPrice(), GetParam().price);
    }
    EXPECT_EQ(cannon.GetWeaponData(), StatsAt(0, 1, GetParam().current));
}

// The price is that of the next level, 100 times its number: from level 2 the step to level 3
// costs 300. At level 3 there is no next one, so the 0 there is a filler and is not compared.
INSTANTIATE_TEST_SUITE_P(Levels, WeaponLevelTest,
                         testing::Values(LevelCase{0, 0, true, 100}, LevelCase{1, 1, true, 200},
                                         LevelCase{2, 2, true, 300}, LevelCase{3, 3, false, 0},
                                         LevelCase{7, 3, false, 0}, LevelCase{-2, 0, true, 100}));

// Taking the minigun's next level from level 1 (price 200) with 500 money.
struct UpgradeCase {
    const char* name;
    UpgradeButtonType buttonType;
    // The ad's outcome; nullopt: no ad is asked for.
    std::optional<bool> adWatched;
    // What the player has afterwards, as is the level below; the start is 500 money and level 1 in
    // each case.
    int money;
    int level;
    std::vector<std::string> events;
    bool completed;
};

class TakeUpgradeTest : public UpgradesControllerTest, public testing::WithParamInterface<UpgradeCase> {};

TEST_P(TakeUpgradeTest, MoneyLevelStatisticsAndEventsFollowHowItWasPaid) {
    const UpgradeCase& c = GetParam();
    controller->Setup();
    // Raised directly in the stored levels after Setup, so the statistics still stand at level 0.
    // They reach level 2 only if the controller refreshes them when it takes the upgrade.
    upgradeDb->allUpgrades.Get(MechaType::Small).Set(WeaponType::Minigun, 1);
    playerDb->moneyAmount.SetValue(500);
    bool completed = false;
    controller->TryUpgrade(Offer(1), c.buttonType, [&completed] { completed = true; });
    EXPECT_EQ(adsShown, c.adWatched ? 1 : 0);
    // The outcome is held back until here, so the upgrade must wait for the answer and not follow
    // from the request.
    if (c.adWatched) FinishAd(*c.adWatched);
    EXPECT_EQ(playerDb->moneyAmount.Value(), c.money);
    EXPECT_EQ(Level(MechaType::Small, WeaponType::Minigun), c.level);
    // The statistics follow the stored level only when it was raised.
    EXPECT_EQ(playerDb->currentMechaWeaponData.Get(WeaponType::Minigun), StatsAt(0, 0, c.level == 2 ? 2 : 0));
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(completed, c.completed);
}

// A purchase takes 200 and leaves 300; a watched ad gives the same level and leaves the 500 alone.
// A failed ad and the Max mode change nothing and do not call the completion.
INSTANTIATE_TEST_SUITE_P(
    Methods, TakeUpgradeTest,
    testing::Values(UpgradeCase{"Purchase", UpgradeButtonType::Purchase, std::nullopt, 300, 2, {"purchase 2"}, true},
                    UpgradeCase{"RewardedWatched", UpgradeButtonType::Rewarded, true, 500, 2, {"rewarded 2"}, true},
                    UpgradeCase{"RewardedFailed", UpgradeButtonType::Rewarded, false, 500, 1, {}, false},
                    UpgradeCase{"Max", UpgradeButtonType::Max, std::nullopt, 500, 1, {}, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// An offer the player cannot take: nothing changes and the caller hears why.
struct RefusedCase {
    const char* name;
    UpgradeButtonType buttonType;
    MechaType mecha;
    int minigunLevel;
    int money;
    std::size_t offer;  // 0: the mecha offer, 1: the minigun
    const char* warning;
};

class RefusedUpgradeTest : public UpgradesControllerTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedUpgradeTest, ChangesNeitherMoneyNorLevelsAndSaysWhy) {
    const RefusedCase& c = GetParam();
    playerDb->currentMechaType = c.mecha;
    controller->Setup();
    upgradeDb->allUpgrades.Get(c.mecha).Set(WeaponType::Minigun, c.minigunLevel);
    playerDb->moneyAmount.SetValue(c.money);
    Veltra::Testing::LogCapture log;
    bool completed = false;
    // Ten attempts show that a refusal leaves nothing behind that lets a later one through, and
    // that the warning is given each time rather than once.
    for (int attempt = 0; attempt < 10; ++attempt)
        EXPECT_FALSE(controller->TryUpgrade(Offer(c.offer), c.buttonType, [&completed] { completed = true; }));
    // Matters for the rewarded case: the missing next level is noticed before an ad is asked for,
    // so nobody watches one for nothing.
    EXPECT_EQ(adsShown, 0);
    EXPECT_EQ(playerDb->moneyAmount.Value(), c.money);
    EXPECT_EQ(Level(c.mecha, WeaponType::Minigun), c.minigunLevel);
    EXPECT_EQ(playerDb->currentMechaType, c.mecha);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(completed);
    EXPECT_EQ(log.Count(Veltra::LogType::Warning, c.warning), 10u) << log;
}

// OneShort has 199 for a price of 200, the nearest miss. The offers at their end come with 5000
// money, so it is the missing next level that refuses them and not the price.
INSTANTIATE_TEST_SUITE_P(
    Offers, RefusedUpgradeTest,
    testing::Values(RefusedCase{"NoMoney", UpgradeButtonType::Purchase, MechaType::Small, 1, 0, 1,
                                "UpgradesController: Minigun costs 200 and the player has 0; the purchase is refused."},
                    RefusedCase{
                        "OneShort", UpgradeButtonType::Purchase, MechaType::Small, 1, 199, 1,
                        "UpgradesController: Minigun costs 200 and the player has 199; the purchase is refused."},
                    RefusedCase{"WeaponAtItsLastLevel", UpgradeButtonType::Purchase, MechaType::Small, 3, 5000, 1,
                                "UpgradesController: Minigun has no next level; the purchase is refused."},
                    RefusedCase{"RewardedAtTheLastLevel", UpgradeButtonType::Rewarded, MechaType::Small, 3, 5000, 1,
                                "UpgradesController: Minigun has no next level; the rewarded upgrade is refused."},
                    RefusedCase{"TheLastMecha", UpgradeButtonType::Purchase, MechaType::Large, 0, 5000, 0,
                                "UpgradesController: Max has no next level; the purchase is refused."}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(UpgradesControllerTest, MoneyEqualToThePriceCoversThePurchase) {
    controller->Setup();
    upgradeDb->allUpgrades.Get(MechaType::Small).Set(WeaponType::Minigun, 1);
    playerDb->moneyAmount.SetValue(200);
    // No completion is passed, so a successful purchase must cope with an empty callback. 200
    // money against a price of 200 is accepted and leaves 0.
    EXPECT_TRUE(controller->TryUpgrade(Offer(1), UpgradeButtonType::Purchase, nullptr));
    EXPECT_EQ(playerDb->moneyAmount.Value(), 0);
    EXPECT_EQ(Level(MechaType::Small, WeaponType::Minigun), 2);
}

TEST_F(UpgradesControllerTest, ABusyAdLayerThatNeverAnswersChangesNothing) {
    controller->Setup();
    // Takes the request and drops the outcome callback, as a layer busy with another ad would.
    // Nothing may be granted at the request itself.
    controller->adRequests.showRewarded = [](AdRequests::RewardedOutcome) {};
    playerDb->moneyAmount.SetValue(500);
    controller->TryUpgrade(Offer(1), UpgradeButtonType::Rewarded, nullptr);
    EXPECT_EQ(Level(MechaType::Small, WeaponType::Minigun), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(UpgradesControllerTest, AnAdOutcomeArrivingAfterTheControllerIsGoneIsDropped) {
    controller->Setup();
    bool completed = false;
    // The ad is asked for and left open while the controller is destroyed. The outcome then finds
    // no controller: the level is not raised and the caller is not told.
    controller->TryUpgrade(Offer(1), UpgradeButtonType::Rewarded, [&completed] { completed = true; });
    Veltra::Object::Destroy(controller->GetSceneObject());
    Step();
    FinishAd(true);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Level(MechaType::Small, WeaponType::Minigun), 0);
}

TEST_F(UpgradesControllerTest, BuyingTheNextMechaSwitchesToItsOwnLevelsAndItsFirstWeapon) {
    // Saved before Setup, so level 2 must still be there after the trade; it is the StatsAt(1, 1,
    // 2) expected below.
    upgradeDb->allUpgrades.Set(MechaType::Medium, {{WeaponType::Cannon, 2}});
    controller->Setup();
    playerDb->moneyAmount.SetValue(1500);
    playerDb->currentWeaponType = WeaponType::Rocket;
    ASSERT_TRUE(Offer(0)->CanRelease());
    controller->TryUpgrade(Offer(0), UpgradeButtonType::Purchase, nullptr);
    EXPECT_EQ(playerDb->moneyAmount.Value(), 500);
    EXPECT_EQ(playerDb->currentMechaType, MechaType::Medium);
    EXPECT_EQ(playerDb->currentWeaponType, WeaponType::Minigun);
    EXPECT_THAT(Stats(),
                ElementsAre(Pair(WeaponType::Minigun, StatsAt(1, 0, 0)), Pair(WeaponType::Cannon, StatsAt(1, 1, 2)),
                            Pair(WeaponType::Rocket, StatsAt(1, 2, 0))));
    EXPECT_EQ(events, std::vector<std::string>{"mecha"});
    EXPECT_EQ(dynamic_cast<const MechaPurchaseEntityConfig&>(*Offer(0)).GetNewMechaType(), MechaType::Large);
}

TEST_F(UpgradesControllerTest, TheLastMechasPlaceholderIsClosedOnlyWhileThatMechaIsTheCurrentOne) {
    controller->Setup();
    // The same entry is asked twice and gives two answers, because CanRelease goes by the current
    // mecha at the time of the call and not by the closed flag alone.
    const MechaPurchaseEntityConfig& last = controller->upgradesConfig.mechaPurchaseData.Get(MechaType::Large);
    EXPECT_TRUE(last.CanRelease());
    playerDb->currentMechaType = MechaType::Large;
    EXPECT_FALSE(last.CanRelease());
}

TEST_F(UpgradesControllerTest, AMechaWithoutAPurchaseOfferShowsTheLastEntrysOffer) {
    controller->upgradesConfig.mechaPurchaseData.Remove(MechaType::Medium);
    playerDb->currentMechaType = MechaType::Medium;
    controller->Setup();
    // Compares addresses: the offer is the last entry itself and not a copy. The list also keeps
    // its four offers, so the weapons stay at indices 1 to 3.
    EXPECT_EQ(Offer(0), controller->upgradesConfig.mechaPurchaseData.Find(MechaType::Large));
    EXPECT_EQ(controller->GetUpgradesConfigs().size(), 4u);
}

// A saved mecha the configuration cannot play: the player goes on with its first mecha.
TEST_F(UpgradesControllerTest, ASavedMechaWithoutWeaponsFallsBackToTheFirstMechaWithAWarning) {
    for (const bool knownWithoutWeapons : {false, true}) {
        SCOPED_TRACE(knownWithoutWeapons ? "known without weapons" : "unknown");
        // Each pass starts from a fresh configuration, since the one before edited it and moved
        // the player to Small.
        controller->upgradesConfig = *Mecha::UpgradesConfig::FromText(SmallConfigText(), "Test");
        if (knownWithoutWeapons)
            controller->upgradesConfig.upgradesData.Set(MechaType::Large, {});
        else
            controller->upgradesConfig.upgradesData.Remove(MechaType::Large);
        playerDb->currentMechaType = MechaType::Large;
        Veltra::Testing::LogCapture log;
        controller->Setup();
        EXPECT_EQ(playerDb->currentMechaType, MechaType::Small);
        EXPECT_EQ(playerDb->currentMechaWeaponData.Count(), 3u);
        EXPECT_TRUE(log.Contains(Veltra::LogType::Warning,
                                 "UpgradesController: the upgrades list no weapons for the saved mecha 2; the "
                                 "player goes on with the Small mecha."))
            << log;
    }
}

}  // namespace
}  // namespace Ferrox::Testing
