// One level's tries and how they end: the lose delay and its order of events, a win that
// overrides a pending loss, and a level won only once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "destruction/DestructionController.h"
#include "flow/Level.h"
#include "platform/input/ScriptedInput.h"
#include "support/EngineFixture.h"

namespace Ferrox::Testing {
namespace {

using General::Mediator::MC;
using General::Mediator::SetMode;
using testing::ElementsAre;
using testing::IsEmpty;

// Wires one Level by hand, without a levels controller, and writes what it and the event bus raise
// into events_ in the order it happens. The tests then compare that list, so a wrong order fails
// as surely as a missing event.
class LevelTest : public Veltra::Testing::EngineFixture {
protected:
    static constexpr float Delay = 1.0f;
    // Delay expressed in frames, at 60 frames a second. The two have to change together, as the
    // tests place their steps just before and just after this count.
    static constexpr int DelayFrames = 60;

    LevelTest() {
        MC::ResetForTesting();
        // The level reaches the player's record through the mediator, so the record is added
        // before Setup. The fixture keeps its own pointer to read the earnings back.
        MC::Instance().Add(playerDb_, SetMode::Force);
        bus_ = &MainScene().CreateObject("Events").AddComponent<GameEventSystem>();
        destruction_ = &MainScene().CreateObject("Wall").AddComponent<DestructionController>();
        level_ = &MainScene().CreateObject("Level").AddComponent<Level>();
        level_->endByAmmoDelay = Delay;
        level_->levelObjects.destructionController = destruction_;
        GetEngine().SetInputSource(&input_);
        bus_->LevelStartCallback().Subscribe([this] { events_.push_back("LevelStart"); });
        bus_->SessionStartCallback().Subscribe([this] { events_.push_back("SessionStart"); });
        bus_->SessionCompleteCallback().Subscribe([this] { events_.push_back("SessionComplete"); });
        bus_->LevelCompleteCallback().Subscribe([this] { events_.push_back("LevelComplete"); });
        level_->LevelEndCallback().Subscribe(
            [this](LevelResult result) { events_.push_back(result == LevelResult::WinLevel ? "Win" : "Lose"); });
        level_->Setup(progress_);
        level_->StartGame();
        // Setup and StartGame have already raised their start events into the list; clearing it
        // lets each test name only the events it caused itself.
        events_.clear();
    }
    ~LevelTest() override {
        // The engine belongs to the base class, which is destroyed after this class's members.
        // Shutting it down here ends the level while input_, events_ and the other things it
        // refers to still exist.
        GetEngine().Shutdown();
        MC::ResetForTesting();
    }

    void RunOutOfAmmo() {
        // The key press is only scripted here; the frame that follows reads it and starts the lose
        // routine, so one frame has passed when this returns.
        input_.KeyPress(Veltra::Key::L);
        Step();
    }

    std::shared_ptr<PlayerDb> playerDb_ = std::make_shared<PlayerDb>();
    SerializedObservableData<float> progress_;
    Veltra::ScriptedInput input_;
    GameEventSystem* bus_ = nullptr;
    std::vector<std::string> events_;

public:
    // Public for the table of interruptions below.
    DestructionController* destruction_ = nullptr;
    Level* level_ = nullptr;
};

// After the frame with the key press, 57 frames pass with no event and 61 are enough for both. The
// few frames either side of 60 absorb rounding in the summed frame times.
TEST_F(LevelTest, RunningOutRaisesNothingUntilTheDelayThenTheSessionEndsBeforeTheLoss) {
    RunOutOfAmmo();
    Step(DelayFrames - 3);
    EXPECT_THAT(events_, IsEmpty());
    Step(4);
    EXPECT_THAT(events_, ElementsAre("SessionComplete", "Lose"));
    EXPECT_FALSE(level_->IsLoseRoutineRunning());
}

// The wall's callback is raised directly, so no destruction has to be simulated. The first report
// ends the level, and the second finds it already won.
TEST_F(LevelTest, ReachingTheTargetCompletesTheLevelBeforeTheWinAndASecondReportDoesNothing) {
    destruction_->DestructedCallback().Raise();
    destruction_->DestructedCallback().Raise();
    EXPECT_THAT(events_, ElementsAre("LevelComplete", "Win"));
}

TEST_F(LevelTest, ASecondRunOutDuringTheWaitDoesNotLoseTwice) {
    RunOutOfAmmo();
    Step(10);
    RunOutOfAmmo();
    // Counted from the second key press this is 65 frames, longer than the delay, so a second
    // routine started by that press would also have finished and shown up as another loss.
    Step(DelayFrames + 5);
    EXPECT_THAT(events_, ElementsAre("SessionComplete", "Lose"));
}

// What may happen while the lose routine waits; each ends that routine for good.
struct Interruption {
    const char* name;
    std::function<void(LevelTest&)> act;
    std::vector<std::string> events;
};

class LoseInterruptionTest : public LevelTest, public testing::WithParamInterface<Interruption> {};

TEST_P(LoseInterruptionTest, ThePendingLossNeverEndsTheNewState) {
    RunOutOfAmmo();
    // The interruption comes 30 frames into the wait and 120 more follow, so the first deadline is
    // well past when the events are compared.
    Step(DelayFrames / 2);
    GetParam().act(*this);
    Step(DelayFrames * 2);
    EXPECT_THAT(events_, testing::ContainerEq(GetParam().events));
    EXPECT_FALSE(level_->IsLoseRoutineRunning());
}

// A restart and a continue each start a new session, while a reset alone raises nothing. In none
// of the four cases may SessionComplete or Lose appear, since the loss itself never took place.
INSTANTIATE_TEST_SUITE_P(
    DuringTheWait, LoseInterruptionTest,
    testing::Values(Interruption{"AWin",
                                 [](LevelTest& test) { test.destruction_->DestructedCallback().Raise(); },
                                 {"LevelComplete", "Win"}},
                    Interruption{"ARestart",
                                 [](LevelTest& test) {
                                     test.level_->ResetToStart();
                                     test.level_->StartGame();
                                 },
                                 {"SessionStart"}},
                    Interruption{"AContinue", [](LevelTest& test) { test.level_->ContinueLevel(); }, {"SessionStart"}},
                    Interruption{"AReset", [](LevelTest& test) { test.level_->ResetToStart(); }, {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Once a try is lost the level ignores the wall's report. ContinueLevel opens a new try, and the
// same report then counts as a win.
TEST_F(LevelTest, TheTargetReachedAfterTheLossIsNoWinUntilTheNextTry) {
    RunOutOfAmmo();
    Step(DelayFrames + 5);
    destruction_->DestructedCallback().Raise();
    EXPECT_THAT(events_, ElementsAre("SessionComplete", "Lose"));
    level_->ContinueLevel();
    destruction_->DestructedCallback().Raise();
    EXPECT_THAT(events_, ElementsAre("SessionComplete", "Lose", "SessionStart", "LevelComplete", "Win"));
}

// Both values are set away from zero first, so that keeping them and clearing them give different
// results.
TEST_F(LevelTest, ContinueKeepsTheProgressAndEarningsAndResetZeroesThem) {
    progress_.SetValue(0.4f);
    playerDb_->currentLevelEarnings = 70;
    level_->ContinueLevel();
    EXPECT_FLOAT_EQ(progress_.Value(), 0.4f);
    EXPECT_EQ(playerDb_->currentLevelEarnings, 70);
    level_->ResetToStart();
    EXPECT_FLOAT_EQ(progress_.Value(), 0.0f);
    EXPECT_EQ(playerDb_->currentLevelEarnings, 0);
}

TEST_F(LevelTest, SetupZeroesTheProgressFirstAndRaisesTheLevelStartLast) {
    auto& level = MainScene().CreateObject("Level2").AddComponent<Level>();
    level.levelObjects.destructionController = destruction_;
    // Set before the subscription, so 0.7 is not recorded itself and the first value seen is the
    // one Setup writes.
    progress_.SetValue(0.7f);
    std::vector<float> seen;
    progress_.DataChanged().Subscribe([&seen](float value) { seen.push_back(value); });
    // Notes how many progress changes had happened when the level start was raised. If Setup
    // changed the progress afterwards, the final count would be larger and the last comparison
    // would fail.
    bus_->LevelStartCallback().Subscribe([&] { events_.push_back("seen " + std::to_string(seen.size())); });
    level.Setup(progress_);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.front(), 0.0f);
    EXPECT_EQ(events_.back(), "seen " + std::to_string(seen.size()));
}

}  // namespace
}  // namespace Ferrox::Testing
