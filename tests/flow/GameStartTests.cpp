// The boot: its five phases in order, each skipping what is not registered with the
// registry's warning, and the persistent part of the first scene.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "flow/FlowFixture.h"
#include "platform/analytics/CorvaneStandIn.h"
#include "platform/system/Storage.h"
#include "services/CorvaneInitializer.h"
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
                ElementsAre("DM not found.", NotFound("Ferrox::IBootSetup<Ferrox::AnalyticsController>"),
                            NotFound("Ferrox::IBootSetup<Ferrox::UpgradesController>"),
                            NotFound("Ferrox::IBootSetup<Ferrox::ScreensController>"),
                            NotFound("Ferrox::IBootSetup<Ferrox::AdController>"),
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
    // The data phase comes first: it looks for a debug menu, then the listeners, then the level
    // flow for its controller.
    ASSERT_GE(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "DM not found.");
    EXPECT_EQ(warnings[1], NotFound("Ferrox::IBootSetup<Ferrox::AnalyticsController>"));
    EXPECT_EQ(warnings[2], NotFound("Ferrox::LevelsController"));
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

// A phone whose analytics start-up finished before the boot: the first level's start must
// be reported like every later one.
class BootAnalyticsTest : public GameStartTest {
protected:
    BootAnalyticsTest() { CorvaneInitializer::ResetForTesting(); }
    ~BootAnalyticsTest() override { CorvaneInitializer::ResetForTesting(); }

    void BootWithAnalytics() {
        GetEngine().GetApplication().SetMobilePlatform(true);
        // Each run starts the SDK anew; its check completes on a worker and is handed over at
        // the next frame, all before the boot.
        CorvaneInitializer::ResetForTesting();
        CorvaneInitializer::InitCorvane();
        static_cast<Veltra::CorvaneStandIn&>(GetEngine().GetCorvane()).WaitForCheck();
        Step();
        ASSERT_TRUE(CorvaneInitializer::IsFixDependencies());
        Boot({"A", "B", "C"}, Parts{.analytics = true});
    }
    // The level-start events recorded by the analytics SDK, in order.
    std::vector<std::string> LevelStarts() const {
        std::vector<std::string> starts;
        const auto lines = Veltra::Storage::ReadAllLines(DataDir() / Veltra::CorvaneStandIn::EventFileName);
        for (const std::string& line : lines.value_or(std::vector<std::string>{})) {
            const auto event = nlohmann::ordered_json::parse(line);
            if (event["event"] == "Level_Number_Start")
                starts.push_back(event["parameters"]["Level_Number_Start"].get<std::string>());
        }
        return starts;
    }
};

TEST_F(BootAnalyticsTest, TheFirstLevelsStartIsReported) {
    BootWithAnalytics();
    EXPECT_THAT(LevelStarts(), ElementsAre("Level_0_Start"));
}

TEST_F(BootAnalyticsTest, AResumedSavesLevelStartIsReportedWithItsNumber) {
    BootWithAnalytics();
    WinAndMoveOn();
    WinAndMoveOn();
    GetEngine().SendApplicationPause(true);
    Restart();
    Reset();
    RegisterLevels();
    BootWithAnalytics();
    EXPECT_THAT(LevelStarts(), ElementsAre("Level_0_Start", "Level_1_Start", "Level_2_Start", "Level_2_Start"));
}

}  // namespace
}  // namespace Ferrox::Testing
