// The full screens: which screen each game state brings (and that Initialization keeps the
// one there), the clicks they send back, the restart button's interstitial guard, the
// texts of the result screens, the level's goal (its number, the progress bar and its flag,
// how close a lost try came), the money the claim button says it adds, the weapon panel that
// comes with each game screen, outcomes that arrive after their screen is gone, and the
// screens file's checks.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/WeaponViewController.h"
#include "data/db/LevelsDb.h"
#include "destruction/DestructionController.h"
#include "flow/GameTemplates.h"
#include "platform/core/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/LevelRewardController.h"
#include "progression/ProgressionFixture.h"
#include "support/LogCapture.h"
#include "ui/GameScreen.h"
#include "ui/LoseScreen.h"
#include "ui/MainMenuScreen.h"
#include "ui/ScreensController.h"
#include "ui/WinScreen.h"
#include "widgets/DestructionProgressBar.h"
#include "widgets/OverlayController.h"

namespace Ferrox::Testing {
namespace {

using General::Mediator::MC;
using General::Mediator::SetMode;

ButtonsResultConfig Rewards() {
    ButtonsResultConfig rewards;
    // Each rank holds a single type, so the rank alone settles the win offer: Simple gives the x3,
    // Special the x5. The claim and screens file cases below count on exactly these types.
    rewards.availableRewardedTypes.Set(GameState::WinResult,
                                       {{{RewardedRank::Simple, {RewardedType::RewardMultiplierX3}},
                                         {RewardedRank::Special, {RewardedType::RewardMultiplierX5}}}});
    // The lose screen can offer nothing but the refill, so the close tests know the offer
    // beforehand.
    rewards.availableRewardedTypes.Set(GameState::LoseResult, {{{RewardedRank::Simple, {RewardedType::FillTheClip}}}});
    return rewards;
}

// A result screen's map needs a click for "None" and for each reward that Rewards() lets it offer,
// or parsing refuses the text. The two lose clicks differ, so a test can tell which entry was
// used. The main menu stands first because one test cuts the list down to its first entry.
const char* const AllScreensText = R"({"screensTemplates": [
    {"kind": "MainMenuScreen", "template": "MainMenuScreen"},
    {"kind": "GameScreen", "template": "GameScreen"},
    {"kind": "WinScreen", "template": "WinScreen", "screenCloseClickEventTypeByRewardType":
        {"None": "GoToMainMenu", "RewardMultiplierX3": "GoToMainMenu", "RewardMultiplierX5": "GoToMainMenu"}},
    {"kind": "LoseScreen", "template": "LoseScreen", "screenCloseClickEventTypeByRewardType":
        {"None": "RestartLevel", "FillTheClip": "ContinueLevel"}}]})";

// Builds on the progression fixture, which supplies the bus, the player data and the ad
// controller. The members below are initialised before the constructor body runs, so the body can
// register them straight away.
class ScreensTest : public ProgressionFixture {
protected:
    ScreensTest() {
        GameTemplates::Register(GetEngine().GetTemplates());
        // Force puts this fixture's own objects in the mediator, which is one shared instance, so
        // that lookups reach the data the test changes.
        MC::Instance().Add(levelsDb, SetMode::Force);
        MC::Instance().Add(reward, SetMode::Force);
        // Rewarded ads go through the same hook as the fixture's controller, so FinishAd also ends
        // the ads asked for by the level reward.
        reward->adRequests.showRewarded = controller->adRequests.showRewarded;
        // This interstitial ends the moment it is asked for, so the reward controller never waits
        // on one. The restart tests replace the game screen's own hook instead.
        reward->adRequests.showInterstitial = [](std::function<void()> action) { action(); };
        reward->adRequests.precache = [] {};
        controller->Setup();
        // The overlay has to exist before a state brings a screen, because the screens are
        // expected to hang under the object that carries the OverlayController.
        Veltra::SceneObject& overlay = MainScene().CreateObject("Overlay");
        overlay.AddComponent<Veltra::Canvas>().SetReferenceResolution({1280.0f, 720.0f});
        overlay.AddComponent<OverlayController>();
        screens = &MainScene().CreateObject("Screens").AddComponent<ScreensController>();
        // The rewards come first because the next line checks the screens text against them.
        screens->buttonsResultConfig = Rewards();
        screens->screensConfig = *ScreensConfig::FromText(AllScreensText, "Test", screens->buttonsResultConfig);
        // Set up only once both configs are in place, since Setup may show a screen at once if a
        // state has already come.
        screens->Setup();
        // Clicks are kept in order, so comparing with a list of one proves both the right click
        // and that no second one followed.
        bus->InputClickCallback().Subscribe([this](ClickType click) { clicks.push_back(click); });
    }

    template <typename Screen>
    Screen* Current() {
        // Gives null both when there is no screen and when the current one is of another class.
        return dynamic_cast<Screen*>(screens->CurrentScreen());
    }
    template <typename Screen>
    Screen& Show(GameState state) {
        // The screen is there as soon as this call returns; no Step is needed before reading it.
        // The state must be one that brings a Screen, because the result is dereferenced.
        bus->HandleChangeGameState(state);
        Screen* screen = Current<Screen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    std::shared_ptr<LevelsDb> levelsDb = std::make_shared<LevelsDb>();
    std::shared_ptr<LevelRewardController> reward = std::make_shared<LevelRewardController>();
    ScreensController* screens = nullptr;
    // Filled by the subscription made in the constructor; it starts empty for each test because
    // GoogleTest builds a new fixture every time.
    std::vector<ClickType> clicks;
};

// ---------------------------------------------------------------- which screen

struct StateCase {
    // Becomes the suffix of the test's name, so it must be unique in its suite and hold no spaces
    // or punctuation.
    const char* name;
    GameState state;
    // Hides the screen class behind one function type, so that a single table can hold cases for
    // four different classes.
    std::function<bool(BaseScreen*)> isKind;
};

template <typename Screen>
std::function<bool(BaseScreen*)> Is() {
    // A null screen gives false, as dynamic_cast of null is null.
    return [](BaseScreen* screen) { return dynamic_cast<Screen*>(screen) != nullptr; };
}

class ScreenForStateTest : public ScreensTest, public testing::WithParamInterface<StateCase> {};

TEST_P(ScreenForStateTest, EachStateBringsItsScreenUnderTheOverlay) {
    bus->HandleChangeGameState(GetParam().state);
    BaseScreen* screen = screens->CurrentScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(GetParam().isKind(screen));
    // The parent is recognised by its component, not by its object name.
    Veltra::SceneObject* parent = screen->GetSceneObject().Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_NE(parent->GetComponent<OverlayController>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(States, ScreenForStateTest,
                         testing::Values(StateCase{"MainMenu", GameState::MainMenu, Is<MainMenuScreen>()},
                                         StateCase{"Game", GameState::Game, Is<GameScreen>()},
                                         StateCase{"WinResult", GameState::WinResult, Is<WinScreen>()},
                                         StateCase{"LoseResult", GameState::LoseResult, Is<LoseScreen>()}),
                         [](const testing::TestParamInfo<StateCase>& p) { return p.param.name; });

TEST_F(ScreensTest, MainMenuTwiceMakesTwoScreensInARowTheFirstDestroyed) {
    // Handles are used because they can still be asked after their object is destroyed, where a
    // plain pointer could not.
    const Veltra::Handle<BaseScreen> first(&Show<MainMenuScreen>(GameState::MainMenu));
    const Veltra::Handle<BaseScreen> second(&Show<MainMenuScreen>(GameState::MainMenu));
    EXPECT_NE(first, second);
    // The old screen's end is checked only after a step, while the new one is current at once.
    Step();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(second.IsAlive());
    EXPECT_EQ(screens->CurrentScreen(), second.Get());
}

TEST_F(ScreensTest, InitializationKeepsTheScreenThatIsThere) {
    const Veltra::Handle<BaseScreen> menu(&Show<MainMenuScreen>(GameState::MainMenu));
    // The handle must stay alive and current even after a step, which rules out both a removal
    // that takes effect later and a replacement by an equal menu.
    bus->HandleChangeGameState(GameState::Initialization);
    Step();
    EXPECT_TRUE(menu.IsAlive());
    EXPECT_EQ(screens->CurrentScreen(), menu.Get());
}

TEST_F(ScreensTest, SetUpAfterTheFirstLevelsMainMenuItShowsThatMenuAtOnce) {
    auto& late = MainScene().CreateObject("LateScreens").AddComponent<ScreensController>();
    late.screensConfig = screens->screensConfig;
    // The late controller has its config but has not been set up, so this state passes it by.
    // Setup must then catch up with the state already reached instead of waiting for the next
    // change.
    bus->HandleChangeGameState(GameState::MainMenu);
    EXPECT_EQ(late.CurrentScreen(), nullptr);
    late.Setup();
    EXPECT_NE(dynamic_cast<MainMenuScreen*>(late.CurrentScreen()), nullptr);
}

TEST_F(ScreensTest, AKindWithoutATemplateShowsNothingAfterTheLastScreenIsGone) {
    // Relies on the order of entries in AllScreensText; moving the main menu from the front would
    // break this test.
    screens->screensConfig.screensTemplates.resize(1);  // the main menu alone
    const Veltra::Handle<BaseScreen> menu(&Show<MainMenuScreen>(GameState::MainMenu));
    bus->HandleChangeGameState(GameState::Game);
    // The current screen is cleared within the state change, although the old object is only
    // checked as gone after the next step.
    EXPECT_EQ(screens->CurrentScreen(), nullptr);
    Step();
    EXPECT_FALSE(menu.IsAlive());
}

// ---------------------------------------------------------------- clicks

TEST_F(ScreensTest, ThePlayButtonStartsTheLevel) {
    auto& menu = Show<MainMenuScreen>(GameState::MainMenu);
    ASSERT_FALSE(menu.playButtons.empty());
    menu.playButtons.front()->ButtonClickedCallback().Raise();
    EXPECT_EQ(clicks, std::vector<ClickType>{ClickType::StartLevel});
}

// One way to leave the lose screen: offer presses the rewarded button instead of the refusal, and
// watched is what FinishAd reports for the ad.
struct CloseCase {
    const char* name;
    bool offer;
    bool watched;
    ClickType expected;
};

class LoseCloseTest : public ScreensTest, public testing::WithParamInterface<CloseCase> {};

// The reward taken picks the click from the screen's map: declining looks up "None" and gives
// RestartLevel, the refill gives ContinueLevel. A failed ad still closes with ContinueLevel, so
// the click follows the button pressed and not the ad's outcome.
TEST_P(LoseCloseTest, TheLoseScreenClosesWithTheClickItsMapGivesTheRewardTaken) {
    auto& lose = Show<LoseScreen>(GameState::LoseResult);
    ButtonsResultController& buttons = *lose.buttonsResultController;
    EXPECT_EQ(buttons.OfferedType(), RewardedType::FillTheClip);
    if (GetParam().offer)
        buttons.rewardedButton->ButtonClickedCallback().Raise();
    else
        buttons.noThanksButton->ButtonClickedCallback().Raise();
    // Called for the declined case too, where it must add no second click.
    FinishAd(GetParam().watched);
    EXPECT_EQ(clicks, std::vector<ClickType>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Rewards, LoseCloseTest,
                         testing::Values(CloseCase{"Declined", false, false, ClickType::RestartLevel},
                                         CloseCase{"RefillWatched", true, true, ClickType::ContinueLevel},
                                         CloseCase{"RefillFailed", true, false, ClickType::ContinueLevel}),
                         [](const testing::TestParamInfo<CloseCase>& p) { return p.param.name; });

TEST_F(ScreensTest, AnAdThatEndsAfterTheResultScreenIsGoneClosesNothing) {
    auto& win = Show<WinScreen>(GameState::WinResult);
    win.buttonsResultController->rewardedButton->ButtonClickedCallback().Raise();
    // The order matters: the ad is asked for, the screen is replaced and a step lets it be
    // destroyed, and only then does the ad end. Its callback must notice that the screen is gone
    // and send no click.
    bus->HandleChangeGameState(GameState::MainMenu);
    Step();
    FinishAd(true);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScreensTest, AResultScreenGoneBeforeTheNextLevelLoadedLeavesNoHandlerBehind) {
    // The win screen appears while a level is still being prepared, so anything it hooked to the
    // loading would still be waiting when it goes. Reaching Loaded and then running 100 steps
    // gives such a leftover, or a delayed click, the time to show itself.
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Prepare);
    Show<WinScreen>(GameState::WinResult);
    bus->HandleChangeGameState(GameState::MainMenu);
    Step();
    bus->HandleChangeLevelLoadingState(LevelLoadingState::Loaded);
    Step(100);
    EXPECT_TRUE(clicks.empty());
}

// ---------------------------------------------------------------- restart guard

struct RestartCase {
    const char* name;
    float secondsOpen;
    int interstitials;
    int clicksBeforeTheAdEnds;
};

class RestartGuardTest : public ScreensTest, public testing::WithParamInterface<RestartCase> {
protected:
    GameScreen& OpenGame() {
        auto& game = Show<GameScreen>(GameState::Game);
        // Replaces the hook on this one screen, so every screen opened needs it set again; that is
        // why the tests open the game through OpenGame.
        game.adRequests.showInterstitial = [this](std::function<void()> done) {
            ++interstitials;
            // While busy, the request is counted but its callback is thrown away, as when another
            // ad is already under way and this one never ends.
            if (!busy) pendingInterstitial = std::move(done);
        };
        return game;
    }
    void Press(GameScreen& game) { game.restartButton->ButtonClickedCallback().Raise(); }
    void EndInterstitial() {
        // The callback is moved out and the member cleared before the call, so a second call does
        // nothing and the callback may itself lead to a new request. A moved-from std::function
        // has no specified content, hence the explicit null.
        auto done = std::move(pendingInterstitial);
        pendingInterstitial = nullptr;
        if (done) done();
    }

    int interstitials = 0;
    bool busy = false;
    std::function<void()> pendingInterstitial;
};

TEST_P(RestartGuardTest, EarlyRestartsAreAtOnceLaterOnesAfterAnInterstitial) {
    GameScreen& game = OpenGame();
    // Steps of a tenth of a second: 3 seconds are 30 steps, 12 seconds are 120.
    Step(static_cast<int>(GetParam().secondsOpen * 10.0f), 0.1f);
    Press(game);
    EXPECT_EQ(interstitials, GetParam().interstitials);
    EXPECT_EQ(static_cast<int>(clicks.size()), GetParam().clicksBeforeTheAdEnds);
    // Shown or failed, the interstitial's end is the same call.
    EndInterstitial();
    // Holds for each case: the early restarts have sent their click already and ending no ad adds
    // none, while the late one gets its click only here.
    EXPECT_EQ(clicks, std::vector<ClickType>{ClickType::RestartLevel});
}

// The limit lies between 8 and 12 seconds: at 8 the click comes at once with no ad, at 12 the ad
// is asked for and the click waits.
INSTANTIATE_TEST_SUITE_P(Times, RestartGuardTest,
                         testing::Values(RestartCase{"At3Seconds", 3.0f, 0, 1}, RestartCase{"At8Seconds", 8.0f, 0, 1},
                                         RestartCase{"At12Seconds", 12.0f, 1, 0}),
                         [](const testing::TestParamInfo<RestartCase>& p) { return p.param.name; });

TEST_F(RestartGuardTest, ARestartWhileAnotherAdIsUnderWayIsDroppedAndALaterPressTriesAgain) {
    GameScreen& game = OpenGame();
    Step(120, 0.1f);
    busy = true;
    Press(game);
    // Nothing is pending, since the busy hook kept no callback. The first press must leave no mark
    // that would block the second one.
    EndInterstitial();
    EXPECT_TRUE(clicks.empty());
    busy = false;
    Press(game);
    EndInterstitial();
    EXPECT_EQ(clicks, std::vector<ClickType>{ClickType::RestartLevel});
}

TEST_F(RestartGuardTest, AnInterstitialEndingAfterTheGameScreenIsGoneRestartsNothing) {
    GameScreen& game = OpenGame();
    Step(120, 0.1f);
    Press(game);
    bus->HandleChangeGameState(GameState::LoseResult);
    // Lets the game screen be destroyed while the callback is still held by the test, which then
    // runs it late.
    Step();
    EndInterstitial();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(RestartGuardTest, EveryGameScreenCountsItsTimeFromZero) {
    GameScreen& first = OpenGame();
    Step(120, 0.1f);
    // After 12 seconds the counter reads 10, so it stops there instead of running on.
    EXPECT_FLOAT_EQ(first.levelScreenOpenedTime, 10.0f);
    GameScreen& second = OpenGame();
    EXPECT_FLOAT_EQ(second.levelScreenOpenedTime, 0.0f);
    // Had the time carried over from the first screen, this press would ask for an interstitial.
    Press(second);
    EXPECT_EQ(interstitials, 0);
}

// ---------------------------------------------------------------- texts and the panel

TEST_F(ScreensTest, WinningLevelIndexFourShowsLevelFiveAndTheEarningsCompactly) {
    // The stored level is an index from zero, so 4 is shown as 5. The earnings of 1250 are 1.25
    // thousand and are written 1.2k, not 1.3k.
    levelsDb->currentLevel = 4;
    playerDb->currentLevelEarnings = 1250;
    auto& win = Show<WinScreen>(GameState::WinResult);
    EXPECT_EQ(win.levelText->GetText(), "LVL 5 complete");
    EXPECT_EQ(win.levelResult->currencyText->GetText(), "+1.2k");
}

TEST_F(ScreensTest, TheEarningsAreShownOnceNotFollowedLater) {
    playerDb->currentLevelEarnings = 1250;
    auto& lose = Show<LoseScreen>(GameState::LoseResult);
    // Both values change after the screen is up. The result text keeps 1250 as first read, while
    // the wallet follows the money amount to 40.
    playerDb->currentLevelEarnings = 3;
    playerDb->moneyAmount.SetValue(40);
    EXPECT_EQ(lose.levelResult->currencyText->GetText(), "+1.2k");
    EXPECT_EQ(lose.wallet->currencyText->GetText(), "40");
}

TEST_F(ScreensTest, EachGameScreenBringsAFreshWeaponPanelAndOtherScreensNone) {
    auto registered = [this] {
        // Starts as null, so a lookup that finds no panel reports null.
        Weapons::WeaponViewController* panel = nullptr;
        MC::Instance().GetSingleComponent(this, panel, false);
        return panel;
    };
    auto& first = Show<GameScreen>(GameState::Game);
    ASSERT_NE(first.weaponViewController.Get(), nullptr);
    EXPECT_EQ(registered(), first.weaponViewController.Get());
    // Copied now, because the first screen is replaced below and its own member can't be read
    // after that.
    const Veltra::Handle<Weapons::WeaponViewController> firstPanel = first.weaponViewController;

    auto& second = Show<GameScreen>(GameState::Game);
    // Asked before any step, so the new panel must take over the registration within the state
    // change, not once the old one is destroyed.
    EXPECT_EQ(registered(), second.weaponViewController.Get()) << "a restart's session finds the new panel";
    Step();
    EXPECT_FALSE(firstPanel.IsAlive());

    Show<LoseScreen>(GameState::LoseResult);
    Step();
    EXPECT_EQ(registered(), nullptr);
}

TEST_F(ScreensTest, TheMoneyBoostSwapsTheWalletForTheMultiplierAndBack) {
    playerDb->moneyAmount.SetValue(1500);
    auto& game = Show<GameScreen>(GameState::Game);
    game.BoostMoney("MultiplierWallet", 2, 1.25f, 0.3f);
    ASSERT_NE(game.multiplierCurrencyArea.Get(), nullptr);
    // The wallet is switched off, not destroyed, so the same object can come back when the boost
    // is cancelled.
    EXPECT_FALSE(game.wallet->GetSceneObject().ActiveSelf());
    EXPECT_EQ(game.multiplierCurrencyArea->multiplierText->GetText(), "x2");
    EXPECT_EQ(game.multiplierCurrencyArea->currencyText->GetText(), "1.5k");
    game.CancelBoostMoney();
    EXPECT_TRUE(game.wallet->GetSceneObject().ActiveSelf());
    // The multiplier area must be gone from the screen's handle right after the cancel, without a
    // step.
    EXPECT_EQ(game.multiplierCurrencyArea.Get(), nullptr);
}

// ---------------------------------------------------------------- the level's goal

// A level with a target of its own: its destruction controller, as a loaded level registers it.
void RegisterTarget(Veltra::Scene& scene, LevelsDb& levelsDb, int targetPercent) {
    // The controller gets the same progress value that the tests set and the bar shows. Register
    // the target before the screen is shown, as the tests here do.
    auto& wall = scene.CreateObject("Wall").AddComponent<DestructionController>();
    wall.Setup(targetPercent, levelsDb.currentLevelDestructionProgress);
}

// With no target of its own a level is measured against 95 percent. The mark is the target as a
// fraction, so 80 gives 0.8, and the fill is the progress held to at most 1.
struct GoalCase {
    const char* name;
    int ownTarget;  // 0: the level sets none
    float progress;
    float fill;
    float mark;
    const char* figure;
    bool reached;
};

class GoalBarTest : public ScreensTest, public testing::WithParamInterface<GoalCase> {};

TEST_P(GoalBarTest, TheBarFillsToTheProgressAndFlagsTheTarget) {
    if (GetParam().ownTarget) RegisterTarget(MainScene(), *levelsDb, GetParam().ownTarget);
    auto& game = Show<GameScreen>(GameState::Game);
    DestructionProgressBar& bar = *game.progressBar;
    // Set after the screen is open, so the bar has to glide there and the steps below are needed
    // before it is read.
    levelsDb->currentLevelDestructionProgress.SetValue(GetParam().progress);
    // The glide's length at 60 steps a second, with two steps to spare.
    Step(static_cast<int>(DestructionProgressBar::FillSeconds * 60.0f) + 2);
    EXPECT_FLOAT_EQ(bar.ShownFill(), GetParam().fill);
    EXPECT_FLOAT_EQ(bar.fill->AnchorMax().x, GetParam().fill) << "the fill's element stands where the bar says";
    EXPECT_FLOAT_EQ(bar.mark->AnchorMin().x, GetParam().mark);
    EXPECT_EQ(bar.targetText->GetText(), GetParam().figure);
    EXPECT_EQ(bar.TargetReached(), GetParam().reached);
    // The colour tells whether the target is reached; it is read only after the flash, which would
    // otherwise hide the settled colour.
    const Veltra::Color expected = GetParam().reached ? bar.reachedColor : bar.fillColor;
    Step(120);  // the flash is over
    EXPECT_EQ(bar.fillGraphic->GetColor(), expected);
}

// JustShort and AtTheTarget pin the edge: 0.949 is not enough, exactly 0.95 is. Progress of 1.3,
// and even infinity, fills the bar to 1.0 and counts as reached.
INSTANTIATE_TEST_SUITE_P(
    Progress, GoalBarTest,
    testing::Values(GoalCase{"Nothing", 0, 0.0f, 0.0f, 0.95f, "95 %", false},
                    GoalCase{"Midway", 0, 0.5f, 0.5f, 0.95f, "95 %", false},
                    GoalCase{"JustShort", 0, 0.949f, 0.949f, 0.95f, "95 %", false},
                    GoalCase{"AtTheTarget", 0, 0.95f, 0.95f, 0.95f, "95 %", true},
                    GoalCase{"PastTheTarget", 0, 1.3f, 1.0f, 0.95f, "95 %", true},
                    GoalCase{"TargetOfNoCubes", 0, std::numeric_limits<float>::infinity(), 1.0f, 0.95f, "95 %", true},
                    GoalCase{"OwnTargetShort", 80, 0.79f, 0.79f, 0.8f, "80 %", false},
                    GoalCase{"OwnTargetReached", 80, 0.8f, 0.8f, 0.8f, "80 %", true}),
    [](const testing::TestParamInfo<GoalCase>& p) { return p.param.name; });

TEST_F(ScreensTest, TheFillGlidesToANewProgressAndANewTryEmptiesIt) {
    auto& game = Show<GameScreen>(GameState::Game);
    DestructionProgressBar& bar = *game.progressBar;
    levelsDb->currentLevelDestructionProgress.SetValue(0.6f);
    Step(2);
    EXPECT_GT(bar.ShownFill(), 0.0f);
    EXPECT_LT(bar.ShownFill(), 0.6f) << "a change glides, not jumps";
    // The goal jumps to the new value at once; only the shown fill lags behind it.
    EXPECT_FLOAT_EQ(bar.GoalFill(), 0.6f);
    Step(30);
    EXPECT_FLOAT_EQ(bar.ShownFill(), 0.6f);
    levelsDb->currentLevelDestructionProgress.SetValue(0.0f);
    Step(30);
    EXPECT_FLOAT_EQ(bar.ShownFill(), 0.0f);
}

TEST_F(ScreensTest, AScreenOpenedMidTryShowsTheProgressAtOnce) {
    // Set before the screen opens and read without a step, so the bar must start at this progress
    // instead of gliding up from zero.
    levelsDb->currentLevelDestructionProgress.SetValue(0.4f);
    auto& game = Show<GameScreen>(GameState::Game);
    EXPECT_FLOAT_EQ(game.progressBar->ShownFill(), 0.4f);
}

TEST_F(ScreensTest, TheWinScreensBarStandsAtTheFlagReached) {
    // Just past the 95 percent target; the bar must show this exact progress, neither snapped to
    // the flag nor filled up.
    levelsDb->currentLevelDestructionProgress.SetValue(0.9505f);
    auto& win = Show<WinScreen>(GameState::WinResult);
    EXPECT_TRUE(win.progressBar->TargetReached());
    EXPECT_FLOAT_EQ(win.progressBar->ShownFill(), 0.9505f);
}

struct LevelNumberCase {
    const char* name;
    GameState state;
};

class LevelNumberTest : public ScreensTest, public testing::WithParamInterface<LevelNumberCase> {};

TEST_P(LevelNumberTest, ShowsTheLevelCountedFromOne) {
    levelsDb->currentLevel = 2;
    bus->HandleChangeGameState(GetParam().state);
    BaseScreen* screen = screens->CurrentScreen();
    DestructionProgressBar* bar = nullptr;
    // The two screen classes share no common way to reach the bar, so each is tried in turn; a
    // kind without a case here leaves bar null and stops the test.
    if (auto* menu = dynamic_cast<MainMenuScreen*>(screen)) bar = menu->progressBar.Get();
    if (auto* game = dynamic_cast<GameScreen*>(screen)) bar = game->progressBar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->levelText->GetText(), "LVL 3");
    levelsDb->currentLevel = 0;
    bus->HandleChangeGameState(GetParam().state);
    // The same state brings a new screen with a new bar, so both have to be fetched again. The old
    // bar belongs to the screen just replaced and would still speak of level 3.
    screen = screens->CurrentScreen();
    if (auto* menu = dynamic_cast<MainMenuScreen*>(screen)) bar = menu->progressBar.Get();
    if (auto* game = dynamic_cast<GameScreen*>(screen)) bar = game->progressBar.Get();
    EXPECT_EQ(bar->levelText->GetText(), "LVL 1") << "the first level the player sees";
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelNumberTest,
                         testing::Values(LevelNumberCase{"MainMenu", GameState::MainMenu},
                                         LevelNumberCase{"InPlay", GameState::Game}),
                         [](const testing::TestParamInfo<LevelNumberCase>& p) { return p.param.name; });

struct ClosenessCase {
    const char* name;
    int ownTarget;
    float progress;
    const char* says;
};

class LoseClosenessTest : public ScreensTest, public testing::WithParamInterface<ClosenessCase> {};

// The percentage is cut, not rounded: 0.9499 reads 94, since rounding would claim 95 of 95 for a
// try that was lost. With a target of 60, the second figure follows the level's own target.
TEST_P(LoseClosenessTest, TheLoseScreenSaysHowCloseTheTryCame) {
    if (GetParam().ownTarget) RegisterTarget(MainScene(), *levelsDb, GetParam().ownTarget);
    levelsDb->currentLevelDestructionProgress.SetValue(GetParam().progress);
    auto& lose = Show<LoseScreen>(GameState::LoseResult);
    EXPECT_EQ(lose.closenessText->GetText(), GetParam().says);
    EXPECT_FALSE(lose.progressBar->TargetReached());
}

INSTANTIATE_TEST_SUITE_P(Tries, LoseClosenessTest,
                         testing::Values(ClosenessCase{"Close", 0, 0.87f, "87 % of 95 %"},
                                         ClosenessCase{"AHairShortIsNotRoundedUp", 0, 0.9499f, "94 % of 95 %"},
                                         ClosenessCase{"NoCubeDown", 0, 0.0f, "0 % of 95 %"},
                                         ClosenessCase{"OwnTarget", 60, 0.5f, "50 % of 60 %"}),
                         [](const testing::TestParamInfo<ClosenessCase>& p) { return p.param.name; });

// The claim adds the full multiple on top of what is already paid: 18 earned at x3 adds 54 and
// ends at 72, and 1250 at x5 adds 6250 and ends at 7500.
struct ClaimCase {
    const char* name;
    int earnings;
    float progress;  // from half the target, a first try is offered the x5
    const char* times;
    const char* adds;
    int moneyAfter;  // the earnings already paid, and the claim
};

class ClaimAmountTest : public ScreensTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimAmountTest, TheClaimButtonSaysWhatItAddsAndTheWalletGetsThat) {
    playerDb->currentLevelEarnings = GetParam().earnings;
    // The wallet starts with the earnings in it, so the final amount shows that the claim adds to
    // them and does not replace them.
    playerDb->moneyAmount.SetValue(GetParam().earnings);
    levelsDb->currentLevelDestructionProgress.SetValue(GetParam().progress);
    auto& win = Show<WinScreen>(GameState::WinResult);
    RewardedButton& claim = *win.buttonsResultController->rewardedButton;
    EXPECT_EQ(claim.rewardMultiplierText->GetText(), GetParam().times);
    // The button's text and the wallet are checked in the same case, so the amount promised and
    // the amount paid can't drift apart unnoticed.
    EXPECT_EQ(claim.rewardAmountText->GetText(), GetParam().adds);
    claim.ButtonClickedCallback().Raise();
    FinishAd(true);
    EXPECT_EQ(playerDb->moneyAmount.Value(), GetParam().moneyAfter);
}

INSTANTIATE_TEST_SUITE_P(Earnings, ClaimAmountTest,
                         testing::Values(ClaimCase{"ThreeTimes", 18, 0.0f, "x3", "+54", 72},
                                         ClaimCase{"NothingEarned", 0, 0.0f, "x3", "+0", 0},
                                         ClaimCase{"FiveTimes", 120, 0.96f, "x5", "+600", 720},
                                         ClaimCase{"CompactlyWritten", 1250, 0.96f, "x5", "+6.2k", 7500}),
                         [](const testing::TestParamInfo<ClaimCase>& p) { return p.param.name; });

TEST(ClaimAmountRuleTest, OnlyTheMultipliersAddMoneyAndTheAmountDoesNotWrap) {
    EXPECT_EQ(LevelRewardController::AddedMoney(RewardedType::RewardMultiplierX3, 18), 54);
    EXPECT_EQ(LevelRewardController::AddedMoney(RewardedType::RewardMultiplierX5, 18), 90);
    EXPECT_EQ(LevelRewardController::AddedMoney(RewardedType::FillTheClip, 18), 0);
    EXPECT_EQ(LevelRewardController::AddedMoney(RewardedType::None, 18), 0);
    // Five times the largest 32-bit int is 10737418235, which needs a 64-bit result. The expected
    // value is widened before multiplying, so it does not overflow either.
    EXPECT_EQ(LevelRewardController::AddedMoney(RewardedType::RewardMultiplierX5, std::numeric_limits<int>::max()),
              5 * std::int64_t{std::numeric_limits<int>::max()});
}

// ---------------------------------------------------------------- the screens file

struct BrokenFile {
    const char* name;
    const char* text;
    const char* says;
};

class BrokenScreensFileTest : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenScreensFileTest, IsRefusedWithOneErrorNamingTheFileAndEntry) {
    // Has to exist before the parsing, as the errors are read from what it captured.
    Veltra::Testing::LogCapture log;
    EXPECT_FALSE(ScreensConfig::FromText(GetParam().text, "Broken", Rewards()).has_value());
    const std::vector<std::string> errors = log.Messages(Veltra::LogType::Error);
    // Exactly one error is allowed, so a fault must not set off further complaints. The assertion
    // also guards the reads of the first message below.
    ASSERT_EQ(errors.size(), 1u) << log.Dump();
    // A reverse search starting at position 0 can only match there, so this tests that the message
    // begins with the file's name.
    EXPECT_EQ(errors[0].rfind("ScreensConfig \"Broken\": ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().says), std::string::npos) << errors[0];
}

// The offered rewards come from Rewards(): the win map without the x5 fails only because that
// config lets the win screen offer it. The "Gold" map lacks the refill's click as well, yet the
// single error expected is the one about the unknown reward. Short template names such as "L" and
// "W" draw no error of their own, so each case reaches the fault it is about.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenScreensFileTest,
    testing::Values(BrokenFile{"NoJson", "{", "no JSON object"},
                    BrokenFile{"NoList", "{}", "screensTemplates: the list is missing"},
                    BrokenFile{"UnknownKind", R"({"screensTemplates": [{"kind": "Shop", "template": "Shop"}]})",
                               "screensTemplates[0]: \"kind\" \"Shop\" is no screen"},
                    BrokenFile{"NoTemplate", R"({"screensTemplates": [{"kind": "GameScreen"}]})",
                               "screensTemplates[0] (GameScreen): \"template\" is missing"},
                    BrokenFile{"AnotherScreensTemplate",
                               R"({"screensTemplates": [{"kind": "GameScreen", "template": "MainMenuScreen"}]})",
                               "screensTemplates[0] (GameScreen): the template \"MainMenuScreen\" carries the "
                               "MainMenuScreen, not a GameScreen"},
                    BrokenFile{"ResultWithoutMap", R"({"screensTemplates": [{"kind": "LoseScreen", "template": "L"}]})",
                               "\"screenCloseClickEventTypeByRewardType\" is missing"},
                    BrokenFile{"NoDeclineClick",
                               R"({"screensTemplates": [{"kind": "LoseScreen", "template": "L",
                      "screenCloseClickEventTypeByRewardType": {"FillTheClip": "ContinueLevel"}}]})",
                               "screensTemplates[0] (LoseScreen): the close clicks lack \"None\""},
                    BrokenFile{"OfferedRewardWithoutClick",
                               R"({"screensTemplates": [{"kind": "WinScreen", "template": "W",
                      "screenCloseClickEventTypeByRewardType": {"None": "GoToMainMenu",
                                                                "RewardMultiplierX3": "GoToMainMenu"}}]})",
                               "the close clicks lack \"RewardMultiplierX5\", which the screen may offer"},
                    BrokenFile{"UnknownReward",
                               R"({"screensTemplates": [{"kind": "LoseScreen", "template": "L",
                      "screenCloseClickEventTypeByRewardType": {"None": "GoToMainMenu", "Gold": "GoToMainMenu"}}]})",
                               "\"Gold\" is no reward"},
                    BrokenFile{"UnknownClick",
                               R"({"screensTemplates": [{"kind": "LoseScreen", "template": "L",
                      "screenCloseClickEventTypeByRewardType": {"None": "Quit", "FillTheClip": "ContinueLevel"}}]})",
                               "(LoseScreen)/None: \"Quit\" is no click"},
                    BrokenFile{"MapOnAMenu",
                               R"({"screensTemplates": [{"kind": "MainMenuScreen", "template": "M",
                      "screenCloseClickEventTypeByRewardType": {"None": "GoToMainMenu"}}]})",
                               "only a result screen has"}),
    [](const testing::TestParamInfo<BrokenFile>& p) { return p.param.name; });

TEST(ScreensFileTest, TheShippedFileIsReadAgainstTheShippedRewards) {
    Veltra::Testing::LogCapture log;
    // Load returns a config and not an optional, so a bad file shows only in the captured errors
    // and in what the config holds.
    const ScreensConfig config = ScreensConfig::Load(ButtonsResultConfig::Load());
    EXPECT_TRUE(log.Messages(Veltra::LogType::Error).empty()) << log.Dump();
    // Four entries, with each of the four kinds found below, mean that every kind is listed
    // exactly once.
    EXPECT_EQ(config.ScreensTemplates().size(), 4u);
    for (const ScreenKind kind : {ScreenKind::MainMenu, ScreenKind::Game, ScreenKind::Win, ScreenKind::Lose})
        EXPECT_NE(config.Find(kind), nullptr) << ScreenKindName(kind);
}

}  // namespace
}  // namespace Ferrox::Testing
