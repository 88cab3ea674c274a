// The engine as a whole: the headless loop, pause on the way out, repeatable runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/analytics/CorvaneStandIn.h"
#include "platform/core/HeadlessLoop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;

// Runs the engine as a whole: through the headless loop, by single steps, or as an engine built on
// a temporary folder. Small components turn frames into numbers or words by writing through
// references to the test's own variables, which the test then compares. The rest is read from the
// engine's time, settings and application objects. Settings link one engine to the next through
// the data folder, so tests that need a setting at startup save it before building the engine.
class QuitsAfter : public Component {
public:
    QuitsAfter(int frames, std::vector<std::string>& journal) : frames_(frames), journal_(journal) {}
    void Update() override {
        // The counter is 0 in one Update only and negative afterwards, so quitting is requested
        // once. With 5, the request comes in the fifth frame.
        if (--frames_ == 0) Engine::Current().RequestQuit();
    }
    void OnApplicationPause(bool paused) override { journal_.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { journal_.push_back("quit"); }
    void OnDestroy() override { journal_.push_back("destroy"); }

private:
    int frames_;
    std::vector<std::string>& journal_;
};

class Draws : public Component {
public:
    explicit Draws(std::vector<int>& draws) : draws_(draws) {}
    // Takes one number a frame from the engine's shared generator, so the list depends on the seed
    // and on how many draws came before.
    void Update() override { draws_.push_back(Engine::Current().GetRandom().Range(0, 1000)); }

private:
    std::vector<int>& draws_;
};

class CountsFixedSteps : public Component {
public:
    explicit CountsFixedSteps(int& steps) : steps_(steps) {}
    void FixedUpdate() override { ++steps_; }

private:
    int& steps_;
};

using EngineTest = Testing::EngineFixture;

TEST_F(EngineTest, TheHeadlessLoopRunsUntilQuitThenPausesQuitsAndDestroys) {
    std::vector<std::string> journal;
    MainScene().CreateObject("Bot").AddComponent<QuitsAfter>(5, journal);
    const std::int64_t frames = HeadlessLoop::Run(GetEngine(), {});
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(GetEngine().GetTime().FrameCount(), 5);
    // The journal is read straight after Run, and the test shuts nothing down itself: the loop has
    // paused, quit and destroyed the objects before it returns.
    EXPECT_THAT(journal, ElementsAre("pause", "quit", "destroy"));
}

TEST_F(EngineTest, TheHeadlessLoopStopsAtItsFrameLimit) {
    HeadlessOptions options;
    options.maxFrames = 30;
    options.frameSeconds = 0.1f;
    EXPECT_EQ(HeadlessLoop::Run(GetEngine(), options), 30);
    EXPECT_NEAR(GetEngine().GetTime().GameTime(), 3.0, 1e-6);
}

TEST_F(EngineTest, TheHeadlessLoopRunsEveryFixedStepALongFrameOwes) {
    int steps = 0;
    MainScene().CreateObject("Counter").AddComponent<CountsFixedSteps>(steps);
    HeadlessOptions options;
    // Each frame owes ten fixed steps, so three frames owe 30. The loop runs them all, whereas the
    // same long frame passed to Step is cut at the limit, as a later test shows.
    options.frameSeconds = 10.0f * FrameSeconds;
    options.maxFrames = 3;
    HeadlessLoop::Run(GetEngine(), options);
    EXPECT_EQ(steps, 30);
    EXPECT_EQ(GetEngine().GetTime().DroppedFixedSteps(), 0);
}

TEST_F(EngineTest, TheSameSeedGivesTheSameRun) {
    auto run = [&] {
        std::vector<int> draws;
        // Starts the generator over. Without the restart the second run would go on from where the
        // first one stopped.
        Restart();
        MainScene().CreateObject("Dice").AddComponent<Draws>(draws);
        Step(20);
        return draws;
    };
    const std::vector<int> first = run();
    // Two empty lists would be equal too, so the length is checked first.
    EXPECT_EQ(first.size(), 20u);
    EXPECT_EQ(first, run());
}

TEST_F(EngineTest, SettingsSurviveARestart) {
    GetEngine().GetSettings().SetInt("volume", 7);
    GetEngine().GetSettings().SetString("name", "pilot");
    Restart();
    EXPECT_EQ(GetEngine().GetSettings().GetInt("volume"), 7);
    EXPECT_EQ(GetEngine().GetSettings().GetString("name"), "pilot");
}

TEST_F(EngineTest, GoingToTheBackgroundSavesTheSettings) {
    GetEngine().GetSettings().SetFloat("sensitivity", 0.25f);
    GetEngine().SendApplicationPause(true);
    // A second Settings object reads the file itself, so a value held only in the engine's memory
    // would not pass.
    const Settings reread(DataDir() / Engine::SettingsFileName);
    EXPECT_EQ(reread.GetFloat("sensitivity"), 0.25f);
}

TEST_F(EngineTest, ALongStallCountsAsTheMaximumFrame) {
    // The ten seconds are cut to the maximum, and the unscaled time is cut in the same way.
    Step(1, 10.0f);
    EXPECT_FLOAT_EQ(GetEngine().GetTime().DeltaTime(), Time::DefaultMaximumDeltaTime);
    EXPECT_FLOAT_EQ(GetEngine().GetTime().UnscaledDeltaTime(), Time::DefaultMaximumDeltaTime);
}

TEST_F(EngineTest, ALongFrameRunsTheFixedStepLimitAndDropsTheRest) {
    int steps = 0;
    MainScene().CreateObject("Counter").AddComponent<CountsFixedSteps>(steps);
    SceneObject& cube = MainScene().CreateObject("Cube");
    cube.AddComponent<Rigidbody>();
    cube.AddComponent<BoxCollider>();
    // An ordinary frame first, which runs one step. The sums below build on this count, so the
    // test stops here if it is wrong.
    Step();
    const Time& time = GetEngine().GetTime();
    ASSERT_EQ(steps, 1);

    // Ten steps are owed, of which the limit allows some and the other 10 - limit are dropped. The
    // numbers below assume a limit no higher than ten.
    Step(1, 10.0f * FrameSeconds);
    const int limit = Time::DefaultMaximumFixedStepsPerFrame;
    EXPECT_EQ(steps, 1 + limit);
    // A body falling from rest gains 9.81 times the step length with each physics step, so its
    // speed counts the steps.
    EXPECT_NEAR(cube.GetComponent<Rigidbody>()->Velocity().y, -9.81f * FrameSeconds * (1 + limit), 1e-3f)
        << "physics stepped once with each FixedUpdate";
    // Dropping steps takes nothing off game time: it still shows one frame plus ten.
    EXPECT_NEAR(time.GameTime(), 11.0 * FrameSeconds, 1e-5);
    EXPECT_EQ(time.DroppedFixedSteps(), 10 - limit);

    Step();
    EXPECT_EQ(steps, 2 + limit) << "nothing is caught up later";
}

// Two ways to ask for a phone, the option and the saved setting, and the expected answer.
struct MobileCase {
    const char* name;
    bool flag;
    int setting;  // -1: no settings file
    bool mobile;
};

class MobilePlatformTest : public ::testing::TestWithParam<MobileCase> {};

TEST_P(MobilePlatformTest, APhoneIsReportedOnlyWhenAskedFor) {
    Testing::TemporaryFolder folder;
    if (GetParam().setting >= 0) {
        // Must be saved before the engine is built, because the engine is given only the folder's
        // path.
        Settings settings(folder / Engine::SettingsFileName);
        settings.SetInt(Engine::MobilePlatformKey, GetParam().setting);
        ASSERT_TRUE(settings.Save());
    }
    EngineOptions options;
    options.dataPath = folder.Path();
    options.mobilePlatform = GetParam().flag;
    Engine engine(options);
    EXPECT_EQ(engine.GetApplication().IsMobilePlatform(), GetParam().mobile);
}

// Either request is enough by itself, and the flag wins over a setting of 0.
INSTANTIATE_TEST_SUITE_P(Requests, MobilePlatformTest,
                         ::testing::Values(MobileCase{"nothing", false, -1, false},
                                           MobileCase{"flag", true, -1, true},
                                           MobileCase{"settingOn", false, 1, true},
                                           MobileCase{"settingOff", false, 0, false},
                                           MobileCase{"flagBeatsSettingOff", true, 0, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(EngineAnalyticsTest, AnUnknownCheckOutcomeInTheSettingsIsNamedAndTheCheckSucceeds) {
    Testing::TemporaryFolder folder;
    EngineOptions options;
    options.dataPath = folder.Path();
    Engine engine(options);
    // Set before the check starts, so that the check meets a status it does not know.
    engine.GetSettings().SetString(Engine::DependencyStatusKey, "Broken");
    Testing::LogCapture log;
    // Starts at a value other than the expected one, so a callback that did not run would fail the
    // test.
    DependencyStatus reported = DependencyStatus::UnavailableOther;
    engine.GetCorvane().CheckAndFixDependenciesAsync([&](DependencyStatus status) { reported = status; });
    static_cast<CorvaneStandIn&>(engine.GetCorvane()).WaitForCheck();
    EXPECT_EQ(reported, DependencyStatus::Available);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Engine: unknown corvane.dependency_status 'Broken'; using Available."))
        << log.Dump();
}

TEST(EngineFirstRunTest, AskingForThePlatformWritesNoSettingsFile) {
    Testing::TemporaryFolder folder;
    {
        EngineOptions options;
        options.dataPath = folder.Path();
        // The engine is destroyed at the end of this block, so a file written during its shutdown
        // would be found as well.
        const Engine engine(options);
    }
    EXPECT_TRUE(folder.EntryNames().empty());
}

}  // namespace
}  // namespace Veltra
