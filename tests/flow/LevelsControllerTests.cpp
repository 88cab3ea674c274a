// The level flow through the real boot: which scene each level plays, what restarts,
// continues and wins do to the try counters, and when a preloaded scene may come in.

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/FlowFixture.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Ferrox::Testing {
namespace {

using Veltra::LogType;

class LevelsControllerTest : public FlowFixture {};

// Levels count from 0, so levels 0 to 2 follow the list and levels 3 to 11 are nine random draws.
TEST_F(LevelsControllerTest, ThreeNamesPlayInOrderThenDrawAtRandomNeverRepeatingTheLastDraw) {
    Boot();
    std::vector<std::string> played{ActiveScene()};
    for (int level = 1; level < 12; ++level) {
        WinAndMoveOn();
        played.push_back(ActiveScene());
        ASSERT_EQ(Levels().currentLevel, level);
    }
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 3), (std::vector<std::string>{"A", "B", "C"}));
    // Starts at 4 because level 3 is the first draw and has no earlier draw to differ from; it may
    // play "C" again right after level 2.
    for (std::size_t i = 4; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "level " << i;
    EXPECT_EQ(Bus().CurrentGameState(), GameState::MainMenu);
}

// With a single name the rule against repeating the last draw cannot hold, so the choice has to
// fall back to that name instead of finding nothing.
TEST_F(LevelsControllerTest, OneNameIsPlayedAgainAndAgain) {
    Boot({"B"});
    for (int level = 1; level < 4; ++level) {
        WinAndMoveOn();
        EXPECT_EQ(ActiveScene(), "B");
    }
}

TEST_F(LevelsControllerTest, AnEmptyListIsAnErrorAndLoadsNothing) {
    // The capture starts before the boot, because the error is logged while the boot runs.
    Veltra::Testing::LogCapture log;
    Boot({});
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "LevelsController: the list of level scenes is empty, so there is no level to load."))
        << log;
    EXPECT_EQ(ActiveScene(), "Boot");
}

// A level scene whose file is refused, as a level the game cannot play is.
class RefusedLevelTest : public LevelsControllerTest {
protected:
    RefusedLevelTest() {
        std::ofstream(folder / "refused.json") << "{}";
        // The file exists and can be opened, so the refusal comes from the reader, which returns
        // no value and sets the error text. The int stands for parsed data that is never produced,
        // so the builder has nothing to do.
        GetEngine().GetScenes().Register<int>(
            "X", folder / "refused.json",
            [](const std::string&, std::string& error) -> std::optional<int> {
                error = "no pixel of the picture makes a cube";
                return std::nullopt;
            },
            [](Veltra::Scene&, const int&) {});
    }
    Veltra::Testing::TemporaryFolder folder;
    Veltra::Testing::LogCapture log;
};

// The skip moves the level number on as a win would: level 0 is "X", so currentLevel becomes 1 and
// "A" plays. The message counts from 1 and therefore calls it level 1.
TEST_F(RefusedLevelTest, AtBootARefusedLevelIsSkippedForTheNextOne) {
    Boot({"X", "A", "B"});

    EXPECT_EQ(ActiveScene(), "A");
    EXPECT_EQ(Levels().currentLevel, 1);
    EXPECT_EQ(Bus().CurrentGameState(), GameState::MainMenu);
    EXPECT_EQ(log.Count(LogType::Error, "LevelsController: level 1 (scene \"X\") could not be loaded; it is skipped."),
              1u)
        << log;
}

// Here the refusal happens in the preload after the win. Level 1 is skipped and level 2 takes its
// place, so a single WinAndMoveOn is enough to reach "B".
TEST_F(RefusedLevelTest, AfterAWinARefusedNextLevelIsSkippedForTheOneAfterIt) {
    Boot({"A", "X", "B"});

    WinAndMoveOn();

    EXPECT_EQ(ActiveScene(), "B");
    EXPECT_EQ(Levels().currentLevel, 2);
    EXPECT_EQ(Bus().CurrentGameState(), GameState::MainMenu);
    EXPECT_EQ(log.Count(LogType::Error, "LevelsController: level 2 (scene \"X\") could not be loaded; it is skipped."),
              1u)
        << log;
}

// The search has to give up once it has failed as many times as the list has names, here 2; past
// the end of the list scenes are drawn at random, so running out of names would not stop it.
TEST_F(RefusedLevelTest, WhenEveryLevelIsRefusedItSaysSoOnceAndLoadsNothing) {
    Boot({"X", "X"});

    EXPECT_EQ(ActiveScene(), "Boot");
    EXPECT_EQ(log.Count(LogType::Error,
                        "LevelsController: the last 2 level scenes could not be loaded, \"X\" among them; there is no "
                        "level to play."),
              1u)
        << log;
}

// What a relaunch finds in the save, and the scene it then plays.
struct SavedChoice {
    const char* name;
    int currentLevel;
    int currentLevelPrefabIndex;
    int lastLevelPrefabIndex;
    // The scenes the relaunch may play. It holds more than one name where the scene is drawn at
    // random, since the test can only tell which scenes are ruled out.
    std::vector<std::string> allowed;
};

class SavedChoiceTest : public LevelsControllerTest, public testing::WithParamInterface<SavedChoice> {};

TEST_P(SavedChoiceTest, ARelaunchPlaysTheSceneTheSaveNames) {
    const SavedChoice& saved = GetParam();
    Boot();
    // The first boot creates the record, and these edits change it in memory. Relaunch pauses and
    // restarts the engine, so the new run sees them only through the save.
    Levels().currentLevel = saved.currentLevel;
    Levels().currentLevelPrefabIndex = saved.currentLevelPrefabIndex;
    Levels().lastLevelPrefabIndex = saved.lastLevelPrefabIndex;
    Relaunch();
    EXPECT_THAT(saved.allowed, testing::Contains(ActiveScene()));
    // Whatever the save held, the index kept afterwards must point into the list of three names.
    EXPECT_GE(Levels().currentLevelPrefabIndex, 0);
    EXPECT_LT(Levels().currentLevelPrefabIndex, 3);
}

// Level 1 is still in list order, so its saved index 2 is ignored and "B" plays. Level 7 keeps a
// valid index 2 even though it equals the last draw. With no index, or with 9, a new scene is
// drawn that differs from the last: last 0 leaves "B" and "C", last 1 leaves "A" and "C".
INSTANTIATE_TEST_SUITE_P(
    Saves, SavedChoiceTest,
    testing::Values(SavedChoice{"AnOrderedLevel", 1, 2, LevelsDb::NoPrefabIndex, {"B"}},
                    SavedChoice{"ARandomLevelInTheMiddle", 7, 2, 2, {"C"}},
                    SavedChoice{"ARandomLevelNotChosenYet", 7, LevelsDb::NoPrefabIndex, 0, {"B", "C"}},
                    SavedChoice{"AnIndexBeyondTheList", 7, 9, 1, {"A", "C"}},
                    SavedChoice{"ANegativeLevelNumber", -4, LevelsDb::NoPrefabIndex, 2, {"A", "B"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(LevelsControllerTest, ARestartOfARandomLevelReloadsNothingAndARelaunchReturnsToIt) {
    Boot();
    // Four wins lead to level 4, which is past the three ordered ones and so was drawn at random.
    for (int level = 1; level < 5; ++level) WinAndMoveOn();
    const std::string scene = ActiveScene();
    const int index = Levels().currentLevelPrefabIndex;
    Level* level = CurrentLevel();

    Click(ClickType::StartLevel);
    Lose();
    Click(ClickType::RestartLevel);
    Step(3);
    // The same Level object after three more frames shows that the scene was not loaded again; its
    // name alone could not, as a reload would give the same name.
    EXPECT_EQ(CurrentLevel(), level);
    EXPECT_EQ(Levels().currentLevelPrefabIndex, index);

    Relaunch();
    EXPECT_EQ(ActiveScene(), scene);
    EXPECT_EQ(Levels().currentLevelPrefabIndex, index);
}

// The try counters after a click on the lose screen, or after a win.
struct TryCase {
    const char* name;
    bool win;
    std::vector<ClickType> clicks;
    int sessionTryAmount;
    bool isFirstTrySession;
    GameState state;
};

class TryCounterTest : public LevelsControllerTest, public testing::WithParamInterface<TryCase> {};

// The counters are read right after the clicks, with no frame in between, so they show what the
// clicks did and not what a later scene switch does.
TEST_P(TryCounterTest, CountersAfterTheClicks) {
    const TryCase& tryCase = GetParam();
    Boot();
    Click(ClickType::StartLevel);
    if (tryCase.win) {
        Win();
        // The clicks after a win are made on the win screen with the next scene preloaded, so the
        // test waits for that first.
        StepUntilLoaded();
    } else {
        Lose();
    }
    for (ClickType click : tryCase.clicks) Click(click);
    EXPECT_EQ(Levels().sessionTryAmount, tryCase.sessionTryAmount);
    EXPECT_EQ(Levels().isFirstTrySession, tryCase.isFirstTrySession);
    EXPECT_EQ(Bus().CurrentGameState(), tryCase.state);
}

// On the lose screen a restart counts a try and keeps the first-session flag, a continue clears
// the flag without counting, and the main menu does both. A win by itself leaves 0 and true; going
// to the main menu after it then gives 1 and false, as after a loss.
INSTANTIATE_TEST_SUITE_P(
    Clicks, TryCounterTest,
    testing::Values(TryCase{"RestartOnTheLoseScreen", false, {ClickType::RestartLevel}, 1, true, GameState::Game},
                    TryCase{"ContinueOnTheLoseScreen", false, {ClickType::ContinueLevel}, 0, false, GameState::Game},
                    TryCase{"MainMenuOnTheLoseScreen", false, {ClickType::GoToMainMenu}, 1, false, GameState::MainMenu},
                    TryCase{"Win", true, {}, 0, true, GameState::WinResult},
                    TryCase{"MainMenuAfterAWin", true, {ClickType::GoToMainMenu}, 1, false, GameState::MainMenu}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Win steps a single frame, and by its end the level number has gone from 10 to 11, the tries are
// back at 0 and the preload has chosen an index.
TEST_F(LevelsControllerTest, AWinLeavesNoSceneChosenUntilTheNextIsDrawn) {
    Boot();
    for (int level = 1; level < 3; ++level) WinAndMoveOn();
    Click(ClickType::StartLevel);
    Levels().currentLevel = 10;  // the next level is a random one: its index is chosen at the preload
    Win();
    EXPECT_EQ(Levels().currentLevel, 11);
    EXPECT_EQ(Levels().sessionTryAmount, 0);
    EXPECT_GE(Levels().currentLevelPrefabIndex, 0);
}

// Which clicks on the win screen let the preloaded scene in.
struct PreloadCase {
    const char* name;
    ClickType click;
    bool letsIn;
};

class PreloadClickTest : public LevelsControllerTest, public testing::WithParamInterface<PreloadCase> {};

TEST_P(PreloadClickTest, TheClickLetsThePreloadedSceneInOrNot) {
    Boot();
    Click(ClickType::StartLevel);
    Win();
    StepUntilLoaded();
    Click(GetParam().click);
    // These frames run in both cases: a scene that came in without permission would have time to
    // show itself before the active scene is compared with "A".
    Step(5);
    if (GetParam().letsIn) StepUntilSwitched();
    EXPECT_EQ(ActiveScene(), GetParam().letsIn ? "B" : "A");
    // A scene held back stays pending for a later click, and one let in is used up.
    EXPECT_EQ(Find<LevelsController>()->HasPendingPreload(), !GetParam().letsIn);
    if (GetParam().letsIn) {
        EXPECT_EQ(Bus().CurrentGameState(), GameState::MainMenu);
    }
}

// ContinueLevel is the only one of the four that holds the scene back. Even StartLevel ends at the
// next level's main menu and not in its game.
INSTANTIATE_TEST_SUITE_P(Clicks, PreloadClickTest,
                         testing::Values(PreloadCase{"ContinueLevel", ClickType::ContinueLevel, false},
                                         PreloadCase{"StartLevel", ClickType::StartLevel, true},
                                         PreloadCase{"RestartLevel", ClickType::RestartLevel, true},
                                         PreloadCase{"GoToMainMenu", ClickType::GoToMainMenu, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(LevelsControllerTest, ClicksWhileTheNextSceneSwitchesInDoNotTouchTheOldLevel) {
    Boot();
    Click(ClickType::StartLevel);
    Win();
    StepUntilLoaded();
    // Kept only to compare addresses, since the old level may be gone once the switch is over.
    Level* old = CurrentLevel();
    int sessions = 0;
    Bus().SessionStartCallback().Subscribe([&sessions] { ++sessions; });
    Click(ClickType::GoToMainMenu);
    // The later clicks prove something only while the switch is still under way; had it finished
    // inside the click, they would act on the new level.
    ASSERT_TRUE(Find<LevelsController>()->IsSwitchingLevel());
    Click(ClickType::StartLevel);
    Click(ClickType::RestartLevel);
    EXPECT_EQ(sessions, 0);
    // The one try comes from the GoToMainMenu click. A RestartLevel that got through would have
    // made it 2.
    EXPECT_EQ(Levels().sessionTryAmount, 1);
    StepUntilSwitched();
    EXPECT_NE(CurrentLevel(), old);
    EXPECT_EQ(Bus().CurrentGameState(), GameState::MainMenu);
}

struct ProgressCase {
    float progress;
    bool loaded;
};

// IsPreloaded is static and looks only at the number it is given, so this needs no engine and no
// boot.
class PreloadProgressTest : public testing::TestWithParam<ProgressCase> {};

TEST_P(PreloadProgressTest, APreloadIsLoadedOnlyAbove0Point8) {
    EXPECT_EQ(LevelsController::IsPreloaded(GetParam().progress), GetParam().loaded);
}

// The limit itself does not count: 0.8 is still loading and 0.8001 is loaded. Progress need not
// reach 1.0 either, as 0.9 is already enough.
INSTANTIATE_TEST_SUITE_P(Progress, PreloadProgressTest,
                         testing::Values(ProgressCase{0.0f, false}, ProgressCase{0.79f, false},
                                         ProgressCase{0.8f, false}, ProgressCase{0.8001f, true},
                                         ProgressCase{0.9f, true}, ProgressCase{1.0f, true}));

// Starting the level moves the loading state on from Prepare, but only a win begins a preload.
// After a loss the main menu therefore has no scene to let in, and the state stays at Run.
TEST_F(LevelsControllerTest, BeforeTheFirstWinNoPreloadExists) {
    Boot();
    EXPECT_EQ(Bus().CurrentLevelLoadingState(), LevelLoadingState::Prepare);
    Click(ClickType::StartLevel);
    Lose();
    Click(ClickType::GoToMainMenu);
    EXPECT_FALSE(Find<LevelsController>()->HasPendingPreload());
    EXPECT_EQ(Bus().CurrentLevelLoadingState(), LevelLoadingState::Run);
}

}  // namespace
}  // namespace Ferrox::Testing
