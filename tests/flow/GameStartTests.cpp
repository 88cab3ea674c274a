// The boot: its four phases in order, each skipping what is not registered with the
// registry's warning, and the persistent part of the first scene.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/FlowFixture.h"
#include "services/InternetConnectionController.h"
#include "support/LogCapture.h"

namespace Ferrox::Testing {
namespace {

using testing::ElementsAre;
using Veltra::LogType;

class GameStartTest : public FlowFixture {
protected:
    static std::string NotFound(const char* type) {
        return std::string("Object of type ") + type + " was not found in the Mediator.";
    }
};

TEST_F(GameStartTest, EveryPhaseRunsInOrderAndSkipsWhatIsNotThereWithTheRegistrysWarning) {
    Veltra::Testing::LogCapture log;
    Boot();
    EXPECT_THAT(log.Messages(LogType::Warning),
                ElementsAre("DM not found.", NotFound("Ferrox::IBootSetup<Ferrox::UpgradesController>"),
                            NotFound("Ferrox::IBootSetup<Ferrox::ScreensController>"),
                            NotFound("Ferrox::IBootSetup<Ferrox::AdController>"),
                            NotFound("Ferrox::IBootSetup<Ferrox::AnalyticsController>"),
                            NotFound("Ferrox::IBootSetup<Ferrox::InternetConnectionController>")));
    EXPECT_EQ(ActiveScene(), "A");
    EXPECT_EQ(Bus().CurrentGameState(), GameState::MainMenu);
}

TEST_F(GameStartTest, WithoutALevelsControllerNoLevelLoadsAndTheLaterPhasesStillRun) {
    Veltra::Testing::LogCapture log;
    Veltra::Scene& scene = GetWorld().CreateScene("Services");
    GetWorld().SetActiveScene(scene);
    auto& connectivity = scene.CreateObject("Connectivity").AddComponent<InternetConnectionController>();
    connectivity.safeTime = 0.1f;
    Boot({}, Parts{.localDb = true, .levelsController = false});

    const std::vector<std::string> warnings = log.Messages(LogType::Warning);
    // The data phase comes first: it looks for a debug menu, then the level flow for its controller.
    ASSERT_GE(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "DM not found.");
    EXPECT_EQ(warnings[1], NotFound("Ferrox::LevelsController"));
    EXPECT_EQ(ActiveScene(), "Boot");
    Step(10);
    EXPECT_TRUE(connectivity.IsActivate());
}

TEST_F(GameStartTest, WithoutTheDatabaseTheLevelFlowGetsNoRecordAndLoadsNothing) {
    Veltra::Testing::LogCapture log;
    Boot({"A"}, Parts{.localDb = false, .levelsController = true});
    EXPECT_EQ(log.Messages(LogType::Warning).front(), NotFound("Ferrox::LocalDb"));
    EXPECT_EQ(ActiveScene(), "Boot");
    EXPECT_EQ(Bus().CurrentGameState(), GameState::Initialization);
}

TEST_F(GameStartTest, TheFirstScenesComponentsOutliveEveryLevelScene) {
    Boot();
    GameEventSystem* bus = &Bus();
    WinAndMoveOn();
    WinAndMoveOn();
    EXPECT_EQ(ActiveScene(), "C");
    EXPECT_EQ(&Bus(), bus);
    EXPECT_EQ(Levels().currentLevel, 2);
}

}  // namespace
}  // namespace Ferrox::Testing
