// The end-of-level reward: which offer the result buttons choose (drawn from the chance tables
// with a seeded source), what taking it does once the ad is over, the delayed decline button,
// and the reward file's checks.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/db/LevelsDb.h"
#include "platform/core/Random.h"
#include "progression/ButtonsResultController.h"
#include "progression/LevelRewardController.h"
#include "progression/ProgressionFixture.h"
#include "support/LogCapture.h"

namespace Ferrox::Testing {
namespace {

using Kinds = std::vector<RewardedType>;
using Ranks = ButtonsResultConfig::RewardedTypesByRank;
constexpr RewardedType X3 = RewardedType::RewardMultiplierX3;
constexpr RewardedType X5 = RewardedType::RewardMultiplierX5;
constexpr RewardedType Clip = RewardedType::FillTheClip;

// Chances of 1 pass every draw, of 0 none (a draw of exactly 0 aside, which the seeds used
// here never give).
ButtonsResultConfig Config(float specialChance, std::vector<RewardIndexChance> indexChances) {
    ButtonsResultConfig config;
    // Both destruction steps carry the same chance, so a case need not care which of them it
    // reaches: progress 0.3 reaches one step, 0.49 reaches both and 0.1 reaches none.
    config.specialRewardChanceByPercents = {{0.2f, specialChance}, {0.4f, specialChance}};
    config.rewardIndexChances = std::move(indexChances);
    // The decline button tests sit on either side of this delay: 50 steps must fall short of it
    // and 65 must pass it.
    config.noThanksAppearanceDelay = 1.0f;
    return config;
}

// Adds the level record, the reward controller and the result screen to the base fixture, and
// writes down what each stage reports. The base constructor has finished before this one starts,
// so the registry is freshly reset and the bus and the rewarded ad handler already exist.
class LevelRewardTest : public ProgressionFixture {
protected:
    LevelRewardTest() {
        General::Mediator::MC::Instance().Add(levelsDb, General::Mediator::SetMode::Force);
        General::Mediator::MC::Instance().Add(reward, General::Mediator::SetMode::Force);
        // Copies the base fixture's handler, so an offer's ad lands in the same pendingAd and
        // adsShown, and FinishAd ends it.
        reward->adRequests.showRewarded = controller->adRequests.showRewarded;
        // Unlike the rewarded ad, this one runs its follow-up at once, so a decline is over when
        // Press returns and needs no FinishAd.
        reward->adRequests.showInterstitial = [this](std::function<void()> action) {
            ++interstitials;
            action();
        };
        reward->adRequests.precache = [this] { ++precaches; };
        bus->RewardShownCallback().Subscribe([this](RewardedType type) { shown.push_back(type); });
        bus->RewardActivatedCallback().Subscribe([this](RewardedType type) { activated.push_back(type); });
    }

    // A screen under an object that is switched off is set up without ever waking.
    ButtonsResultController& Screen(ButtonsResultConfig config, bool active = true) {
        Veltra::SceneObject& root = MainScene().CreateObject("Result");
        // Has to come before AddComponent: the component must join an object that is already off,
        // or it would wake and the never woken case would test nothing new.
        root.SetActive(active);
        auto& buttons = root.AddComponent<ButtonsResultController>();
        // The config, the random source and both buttons have to be in place before Setup runs,
        // which this helper leaves to the caller.
        buttons.config = std::move(config);
        // Screens share the fixture's one source, so a new screen carries on the number sequence
        // where the last one stopped.
        buttons.random = &random;
        Veltra::SceneObject& offer = MainScene().CreateObject("Offer");
        offer.SetParent(&root, false);
        buttons.rewardedButton = &offer.AddComponent<RewardedButton>();
        Veltra::SceneObject& decline = MainScene().CreateObject("NoThanks");
        decline.SetParent(&root, false);
        buttons.noThanksButton = &decline.AddComponent<DefaultButton>();
        buttons.ButtonClickedWithRewardCallback().Subscribe([this](RewardedType type) { taken.push_back(type); });
        return buttons;
    }
    // The offer a fresh screen chooses from these kinds.
    RewardedType Choose(const Ranks& ranks, ButtonsResultConfig config) {
        // Earlier screens stay in the scene. What one call hands to the next is the kind shown
        // last and the position in the random sequence.
        ButtonsResultController& screen = Screen(std::move(config));
        screen.Setup(ranks);
        return screen.OfferedType();
    }
    // Raises the button's own callback, so neither a pointer nor the button's visibility plays a
    // part here. Taking an offer only starts its ad; the test still has to end it.
    void Press(ButtonsResultController& screen, bool offer) {
        // What a click raises.
        if (offer)
            screen.rewardedButton->ButtonClickedCallback().Raise();
        else
            screen.noThanksButton->ButtonClickedCallback().Raise();
    }

    std::shared_ptr<LevelsDb> levelsDb = std::make_shared<LevelsDb>();
    std::shared_ptr<LevelRewardController> reward = std::make_shared<LevelRewardController>();
    // The rank test compares this source with a second one made from the same seed, so the two
    // seeds must change together.
    Veltra::Random random{42};
    // Three separate stages: shown when an offer is chosen, activated when a reward is applied,
    // taken when the screen reports the player's choice. A failed ad fills taken but not
    // activated, and a decline is taken as None.
    std::vector<RewardedType> shown, activated, taken;
    int interstitials = 0;
    int precaches = 0;
};

// The level's end as LevelsDb tells it, and which rank the test then gives.
struct RankCase {
    const char* name;
    // False rules the special offer out before any chance is looked at, even with 0.9 destroyed
    // and a chance of 1.
    bool firstTry;
    int restarts;
    // Share of the level destroyed, from 0 to 1. From 0.5 up, a first try without a restart gets
    // the special offer outright; otherwise the chance steps decide.
    float progress;
    // Only 0 and 1 are used, so the expected offer never depends on which numbers the seed gives.
    float specialChance;
    bool hasSpecial;
    RewardedType expected;
    // Whether choosing takes numbers from the random source; what takes none leaves the
    // seeded sequence of later offers as it was.
    bool draws;
};

// The test framework builds a new fixture for each row, so every case starts with an unused source
// and an unwritten history of offers.
class RewardRankTest : public LevelRewardTest, public testing::WithParamInterface<RankCase> {};

TEST_P(RewardRankTest, SpecialIsOfferedOnlyAfterAGoodFirstTryOrALuckyDraw) {
    const RankCase& c = GetParam();
    levelsDb->isFirstTrySession = c.firstTry;
    levelsDb->sessionTryAmount = c.restarts;
    levelsDb->currentLevelDestructionProgress.SetValue(c.progress);
    // Each rank holds a single kind, so the offer that comes out tells which rank was chosen.
    // Simple is present in every case, as the rank to fall back on.
    Ranks ranks{{RewardedRank::Simple, Kinds{X3}}};
    if (c.hasSpecial) ranks.Set(RewardedRank::Special, Kinds{X5});
    // The first number of the seed, read from a separate source so that the fixture's own is not
    // moved on.
    const std::uint32_t before = Veltra::Random(42).NextUInt();
    EXPECT_EQ(Choose(ranks, Config(c.specialChance, {})), c.expected);
    // If choosing drew nothing, the fixture's source still has that first number to give and the
    // two are equal. The empty index table matters here: picking the kind within the rank must not
    // draw either.
    EXPECT_EQ(random.NextUInt() != before, c.draws);
}

// The rows go through the rule's branches: outright, ruled out, drawn and won, drawn and lost, no
// step reached, and no special kind to give. The last argument turns each row's name into the
// test's name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ranks, RewardRankTest,
                         testing::Values(RankCase{"FirstTryHalfDestroyed", true, 0, 0.6f, 0.0f, true, X5, false},
                                         // 2 of 4 target cubes: half, not short of it.
                                         RankCase{"FirstTryExactlyHalfDestroyed", true, 0, 0.5f, 0.0f, true, X5, false},
                                         // 49 of 100: short of half, so each step reached is drawn for.
                                         RankCase{"FirstTryJustShortOfHalfDraws", true, 0, 0.49f, 0.0f, true, X3, true},
                                         RankCase{"AfterAContinueNever", false, 0, 0.9f, 1.0f, true, X3, false},
                                         RankCase{"RestartedLuckyDraw", true, 1, 0.3f, 1.0f, true, X5, true},
                                         RankCase{"RestartedUnluckyDraws", true, 1, 0.9f, 0.0f, true, X3, true},
                                         RankCase{"BelowEveryStepNoDraw", true, 1, 0.1f, 1.0f, true, X3, false},
                                         RankCase{"NoSpecialEntry", true, 0, 0.9f, 1.0f, false, X3, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The four choices form one sequence, since each depends on the kind the one before it showed.
// Reordering them changes the expected values.
TEST_F(LevelRewardTest, TheIndexTableIsWalkedFromItsLastEntryAndSkipsTheKindShownLast) {
    const Ranks twoKinds{{RewardedRank::Simple, Kinds{X3, X5}}};
    EXPECT_EQ(Choose(twoKinds, Config(0.0f, {{0, 1.0f}, {1, 1.0f}})), X5);
    // X5 was shown last: its entry is skipped, the first one passes.
    EXPECT_EQ(Choose(twoKinds, Config(0.0f, {{0, 1.0f}, {1, 1.0f}})), X3);
    // X3 was shown last, so its entry is skipped, and X5's entry fails its draw. With no entry
    // passing, the first kind in the list is offered, although it was the last one shown.
    EXPECT_EQ(Choose(twoKinds, Config(0.0f, {{0, 0.0f}, {1, 0.0f}})), X3);
    EXPECT_EQ(Choose(Ranks{{RewardedRank::Simple, Kinds{Clip}}}, Config(0.0f, {{0, 0.0f}})), Clip);
    EXPECT_EQ(shown, (Kinds{X5, X3, X3, Clip}));
    // One precache for each offer chosen, whichever way the choice was reached.
    EXPECT_EQ(precaches, 4);
}

// The share can be predicted because the entry for X5 is tried first and everything else ends in
// X3, either by its own entry or by the fallback. The 0.5 therefore has no effect on it: about 100
// of 400 offers are X5, and 72 to 128 are accepted.
TEST_F(LevelRewardTest, ASeededSourceGivesTheSameOffersAndTheirShareFollowsTheChances) {
    const Ranks twoKinds{{RewardedRank::Simple, Kinds{X3, X5}}};
    const auto run = [&](std::uint64_t seed) {
        // Starts the sequence anew, so two runs with one seed can be compared offer by offer.
        random.Seed(seed);
        int fives = 0;
        std::vector<RewardedType> offers;
        for (int i = 0; i < 400; ++i) {
            *reward = LevelRewardController{};
            // Replacing the controller's contents forgets the kind shown last, which would
            // otherwise skip X5 after each X5 and lower its share. It also drops the ad handlers,
            // so precache, which choosing an offer calls, is set again.
            reward->adRequests.precache = [] {};
            offers.push_back(Choose(twoKinds, Config(0.0f, {{0, 0.5f}, {1, 0.25f}})));
            fives += offers.back() == X5;
        }
        return std::pair{offers, fives};
    };
    const auto first = run(7);
    EXPECT_EQ(run(7).first, first.first);
    // The last entry's chance, 0.25, with a wide margin for 400 draws.
    EXPECT_NEAR(first.second / 400.0, 0.25, 0.07);
}

// Taking the x5 offer after a level that earned 120, with 1000 money.
struct TakeCase {
    const char* name;
    RewardedType kind;
    // Empty means that no rewarded ad is ended at all, as after a decline; false means one was
    // shown and not watched to its end.
    std::optional<bool> adWatched;
    // The total afterwards, not the gain: 1000 + 5 * 120 = 1600 and 1000 + 3 * 120 = 1360. A
    // failed ad or a decline leaves 1000.
    int money;
    std::vector<RewardedType> activated;
};

class TakeRewardTest : public LevelRewardTest, public testing::WithParamInterface<TakeCase> {};

TEST_P(TakeRewardTest, TheRewardIsAppliedOnlyForAWatchedAdAndTheScreenClosesEitherWay) {
    const TakeCase& c = GetParam();
    playerDb->moneyAmount.SetValue(1000);
    playerDb->currentLevelEarnings = 120;
    ButtonsResultController& screen = Screen(Config(0.0f, {}));
    screen.Setup(Ranks{{RewardedRank::Simple, Kinds{c.kind}}});
    // A case of kind None presses the decline button; any other kind takes the offer.
    Press(screen, c.kind != RewardedType::None);
    if (c.adWatched) FinishAd(*c.adWatched);
    EXPECT_EQ(playerDb->moneyAmount.Value(), c.money);
    EXPECT_EQ(activated, c.activated);
    // The choice is reported once, even when the ad failed and nothing was paid.
    EXPECT_EQ(taken, Kinds{c.kind});
    // The interstitial belongs to the decline alone; a failed rewarded ad is not followed by one.
    EXPECT_EQ(interstitials, c.kind == RewardedType::None ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TakeRewardTest,
                         testing::Values(TakeCase{"X5Watched", X5, true, 1600, {X5}},
                                         TakeCase{"X3Watched", X3, true, 1360, {X3}},
                                         TakeCase{"X5Failed", X5, false, 1000, {}},
                                         TakeCase{"Declined", RewardedType::None, std::nullopt, 1000, {}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(LevelRewardTest, FillTheClipGivesEveryWeaponItsFullAmmunition) {
    playerDb->currentMechaWeaponData.Add(WeaponType::Minigun, {150, 4.0f, 1.0f});
    playerDb->currentMechaWeaponData.Add(WeaponType::Rocket, {15, 18.0f, 2.0f});
    playerDb->currentAmmoByWeaponData.Add(WeaponType::Minigun, 0);
    playerDb->currentAmmoByWeaponData.Add(WeaponType::Rocket, 3);
    std::vector<WeaponType> changed;
    // Subscribed after the records are filled, so the list holds only the changes the reward
    // makes.
    playerDb->currentAmmoByWeaponData.ItemChangedCallback().Subscribe(
        [&changed](WeaponType weapon) { changed.push_back(weapon); });
    ButtonsResultController& screen = Screen(Config(0.0f, {}));
    screen.Setup(Ranks{{RewardedRank::Simple, Kinds{Clip}}});
    Press(screen, true);
    FinishAd(true);
    EXPECT_EQ(playerDb->currentAmmoByWeaponData.Get(WeaponType::Minigun), 150);
    EXPECT_EQ(playerDb->currentAmmoByWeaponData.Get(WeaponType::Rocket), 15);
    // Each weapon is announced once, in the order it was added. The rocket goes from 3 to 15, its
    // full amount, not to 3 + 15.
    EXPECT_EQ(changed, (std::vector<WeaponType>{WeaponType::Minigun, WeaponType::Rocket}));
}

TEST_F(LevelRewardTest, AnAdOutcomeAfterTheScreenIsGoneAppliesTheRewardButTellsNoScreen) {
    playerDb->currentLevelEarnings = 100;
    ButtonsResultController& screen = Screen(Config(0.0f, {}));
    screen.Setup(Ranks{{RewardedRank::Simple, Kinds{X3}}});
    Press(screen, true);
    // The ad is already running here, and its outcome waits in the fixture, not in the screen. The
    // step lets the destruction finish before the ad ends.
    Veltra::Object::Destroy(screen.GetSceneObject());
    Step();
    FinishAd(true);
    // No money was set beforehand, so this is the 100 earned times 3.
    EXPECT_EQ(playerDb->moneyAmount.Value(), 300);
    EXPECT_TRUE(taken.empty());
}

TEST_F(LevelRewardTest, AScreenBuiltWhileTheNextLevelLoadsShowsTheOfferWhenLoadedAndNoThanksADelayLater) {
    // The state has to be announced before Setup, which decides from it whether to hide the
    // buttons and wait.
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Prepare);
    ButtonsResultController& screen = Screen(Config(0.0f, {}));
    screen.Setup(Ranks{{RewardedRank::Simple, Kinds{X3}}});
    Veltra::SceneObject& offer = screen.rewardedButton->GetSceneObject();
    Veltra::SceneObject& decline = screen.noThanksButton->GetSceneObject();
    Step();
    EXPECT_FALSE(offer.ActiveSelf());
    EXPECT_FALSE(decline.ActiveSelf());
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Loaded);
    // Checked without a step in between: the offer appears within the announcement itself, while
    // the decline button only starts its delay.
    EXPECT_TRUE(offer.ActiveSelf());
    EXPECT_FALSE(decline.ActiveSelf());
    Step(50);
    EXPECT_FALSE(decline.ActiveSelf());
    // Makes 65 steps since the load, which is past the delay of 1.
    Step(15);
    EXPECT_TRUE(decline.ActiveSelf());
    // A later loading state change finds nothing subscribed.
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Loaded);
}

TEST_F(LevelRewardTest, ALoadingStateChangeAfterTheLevelLoadedChangesNothing) {
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Prepare);
    ButtonsResultController& screen = Screen(Config(0.0f, {}));
    screen.Setup(Ranks{{RewardedRank::Simple, Kinds{X3}}});
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Loaded);
    // Lets the delay run out first, so both buttons are visible and any later hiding would show.
    Step(65);
    Veltra::SceneObject& offer = screen.rewardedButton->GetSceneObject();
    Veltra::SceneObject& decline = screen.noThanksButton->GetSceneObject();
    ASSERT_TRUE(decline.ActiveSelf());
    // A handler still listening could hide the buttons again on this change.
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Prepare);
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Loaded);
    EXPECT_TRUE(offer.ActiveSelf());
    EXPECT_TRUE(decline.ActiveSelf());
    EXPECT_EQ(bus->ChangedLevelLoadingStateCallback().Count(), 0u);
}

TEST_F(LevelRewardTest, ASecondSetupLeavesOneHandlerOnEachButton) {
    ButtonsResultController& screen = Screen(Config(0.0f, {}));
    screen.Setup(Ranks{{RewardedRank::Simple, Kinds{X3}}});
    screen.Setup(Ranks{{RewardedRank::Simple, Kinds{X3}}});
    // A handler left from the first Setup would start a second ad. Its outcome would overwrite the
    // first in pendingAd, so the count of ads is what gives it away.
    Press(screen, true);
    FinishAd(true);
    Press(screen, false);
    EXPECT_EQ(adsShown, 1);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(taken, (Kinds{X3, RewardedType::None}));
}

// When a screen built while the next level loads is destroyed.
struct GoneScreenCase {
    const char* name;
    // True puts the destruction inside the decline button's delay; false puts it while the screen
    // still waits for the load.
    bool loadedFirst;
    // A screen that never woke never hears OnDestroy either.
    bool woken;
};

class GoneScreenTest : public LevelRewardTest, public testing::WithParamInterface<GoneScreenCase> {};

TEST_P(GoneScreenTest, ALoadingStateChangeAfterTheScreenIsDestroyedIsHarmless) {
    const GoneScreenCase& c = GetParam();
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Prepare);
    ButtonsResultController& screen = Screen(Config(0.0f, {}), c.woken);
    // Taken while the screen exists, because the screen must not be touched once it is destroyed.
    Veltra::SceneObject& root = screen.GetSceneObject();
    screen.Setup(Ranks{{RewardedRank::Simple, Kinds{X3}}});
    if (c.loadedFirst) bus->HandleChangeLevelLoadingState(LevelLoadingState::Loaded);
    Veltra::Object::Destroy(root);
    Step();
    // A handler left behind would run on the freed screen, which the sanitizer reports.
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Prepare);
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Loaded);
    // Longer than the delay, so a timer that outlived its screen would have fired by now.
    Step(100);
    // The never woken case is the strict one: its handler has to go without any help from
    // OnDestroy.
    EXPECT_EQ(bus->ChangedLevelLoadingStateCallback().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Screens, GoneScreenTest,
                         testing::Values(GoneScreenCase{"WhileWaiting", false, true},
                                         GoneScreenCase{"AfterTheLoad", true, true},
                                         GoneScreenCase{"NeverWokenWhileWaiting", false, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The counterpart of the waiting tests: with the level already running, Setup leaves both buttons
// as they were created, and the decline button is not held back.
TEST_F(LevelRewardTest, InAnyOtherLoadingStateTheButtonsKeepTheTemplatesVisibility) {
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Run);
    ButtonsResultController& screen = Screen(Config(0.0f, {}));
    screen.Setup(Ranks{{RewardedRank::Simple, Kinds{X3}}});
    EXPECT_TRUE(screen.rewardedButton->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(screen.noThanksButton->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace Ferrox::Testing
