// Loading scenes by name, at once and in the background.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Carries no behaviour: the builder of "Menu" adds exactly one, so counting Markers tells whether
// that scene's objects exist.
class Marker : public Component {};

struct LevelData {
    std::vector<std::string> objectNames;
    // The decoder captures nothing from the fixture, so the id of its thread travels inside the
    // data and is copied out by the builder.
    std::thread::id decodedOn;
};

// Registers three scenes and records what loading them does: the threads that decoded and built
// "Level", and each change of the active scene as a "previous->next" entry in changeLog. Tests
// then load by name, step frames and compare these records.
class SceneManagerTest : public Testing::EngineFixture {
protected:
    SceneManagerTest() {
        // Two plain scenes and one built from a data file: one object per line.
        Scenes().Register("Boot", [](Scene& scene) { scene.CreateObject("BootObject"); });
        Scenes().Register("Menu", [](Scene& scene) { scene.CreateObject("MenuObject").AddComponent<Marker>(); });
        // Set before the registration of "Level", which takes the path as an argument. The text
        // itself is read at load time, so a test can rewrite the file after this constructor and
        // still affect the next load.
        levelFile = DataDir() / "level.txt";
        WriteLevel("Wall\nFloor\n");
        Scenes().Register<LevelData>(
            "Level", levelFile,
            [](const std::string& text, std::string& error) -> std::optional<LevelData> {
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test.
                if (text.rfind("broken", 0) == 0) {
                    // Has no full stop, because the logged message that the tests expect adds one
                    // after this reason.
                    error = "the level file is broken";
                    return std::nullopt;
                }
                LevelData data;
                data.decodedOn = std::this_thread::get_id();
                std::size_t start = 0;
                // Each name ends at a newline: "Wall\nFloor\n" gives [0,4) and then [5,10), and
                // the search from 11 finds nothing. Text after the last newline is ignored, and an
                // empty file gives no objects.
                for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
                    data.objectNames.push_back(text.substr(start, end - start));
                return data;
            },
            [this](Scene& scene, const LevelData& data) {
                builtOn = std::this_thread::get_id();
                decodedOn = data.decodedOn;
                for (const auto& name : data.objectNames) scene.CreateObject(name);
            });
        // The previous scene is null on the first load, which is logged as "none->Boot".
        changes = Scenes().ActiveSceneChanged().Subscribe([this](Scene* previous, Scene* next) {
            changeLog.push_back((previous ? previous->Name() : "none") + "->" + next->Name());
        });
    }
    // The callback captures this fixture, and the base fixture is destroyed after it.
    // Unsubscribing here keeps a late change from writing to a changeLog that no longer exists.
    ~SceneManagerTest() override { Scenes().ActiveSceneChanged().Unsubscribe(changes); }

    SceneManager& Scenes() { return GetEngine().GetScenes(); }
    // The temporary stream replaces the old content and closes at the end of the statement, so the
    // text is in the file before a load can follow.
    void WriteLevel(const std::string& text) { std::ofstream(levelFile) << text; }

    // Steps frames until the background read is done; the worker needs real time.
    void StepUntilRead(const SceneLoadOperation& operation) {
        // A steady clock bounds the wait, so a read that never finishes fails the test after about
        // 20 seconds instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (operation.Progress() < SceneLoadOperation::ReadyProgress &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        // A fatal assertion returns only from this helper; the calling test goes on with its next
        // line.
        ASSERT_GE(operation.Progress(), SceneLoadOperation::ReadyProgress) << "the background read never finished";
    }

    std::filesystem::path levelFile;
    std::thread::id builtOn;
    std::thread::id decodedOn;
    std::vector<std::string> changeLog;
    Signal<Scene*, Scene*>::SubscriptionId changes = 0;
};

TEST_F(SceneManagerTest, LoadingReplacesTheActiveSceneAtOnce) {
    Scenes().LoadScene("Boot");
    Scene* menu = Scenes().LoadScene("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetWorld().ActiveScene(), menu);
    EXPECT_NE(menu->FindRoot("MenuObject"), nullptr);
    // Checked before any frame is stepped, so both changes must have been announced within the
    // LoadScene calls.
    EXPECT_THAT(changeLog, ElementsAre("none->Boot", "Boot->Menu"));

    // The count of loaded scenes is taken after a frame has run; by then only "Menu" may be left.
    Step();
    ASSERT_EQ(GetWorld().LoadedScenes().size(), 1u);
    EXPECT_EQ(GetWorld().FindObjectsOfType<Marker>().size(), 1u);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveSceneLoads) {
    Scenes().LoadScene("Boot");
    SceneObject& keeper = GetWorld().CreateObject("Keeper");
    SceneObject& child = GetWorld().CreateObject("KeeperChild", &keeper);
    // Called on the child on purpose: the parent's survival below shows that the mark reached the
    // root.
    GetWorld().MarkPersistent(child);  // marks the whole hierarchy, from its root
    // Handles can still be asked about an object after it is destroyed, which a plain reference
    // cannot.
    const Handle<SceneObject> keeperHandle(keeper), childHandle(child);
    const Handle<SceneObject> bootObject(GetWorld().ActiveScene()->FindRoot("BootObject"));

    Scenes().LoadScene("Menu");
    Step();
    Scenes().LoadScene("Level");
    Step();
    EXPECT_TRUE(keeperHandle.IsAlive());
    EXPECT_TRUE(childHandle.IsAlive());
    EXPECT_FALSE(bootObject.IsAlive());
    EXPECT_EQ(keeper.GetScene().Name(), "Persistent");
}

TEST_F(SceneManagerTest, AnUnknownSceneLeavesTheCurrentOne) {
    Testing::LogCapture log;
    Scene* boot = Scenes().LoadScene("Boot");
    EXPECT_EQ(Scenes().LoadScene("Nowhere"), nullptr);
    // An unknown name is refused at once with null, whereas a bad data file gives an operation
    // that fails later.
    EXPECT_EQ(Scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(GetWorld().ActiveScene(), boot);
    // Two, because the direct and the background load each report the name.
    EXPECT_EQ(log.Count(LogType::Error, "Scene 'Nowhere' is not registered."), 2);
}

TEST_F(SceneManagerTest, ABrokenDataFileLeavesTheCurrentSceneAndIsNamed) {
    Testing::LogCapture log;
    Scene* boot = Scenes().LoadScene("Boot");
    WriteLevel("broken\n");
    EXPECT_EQ(Scenes().LoadScene("Level"), nullptr);
    EXPECT_EQ(GetWorld().ActiveScene(), boot);
    EXPECT_EQ(log.Count(LogType::Error, "Scene 'Level' could not be loaded from '" + levelFile.string() +
                                            "': the level file is broken."),
              1)
        << log;

    std::filesystem::remove(levelFile);
    EXPECT_EQ(Scenes().LoadScene("Level"), nullptr);
    // The log already holds the error from the broken text, so only the newest message is
    // compared.
    EXPECT_EQ(log.Messages(LogType::Error).back(),
              "Scene 'Level' could not be loaded from '" + levelFile.string() + "': cannot open the file.");
}

TEST_F(SceneManagerTest, APreloadWithHeldActivationWaitsBelowOneAndSwitchesInALaterFrameOnceAllowed) {
    Scenes().LoadScene("Boot");
    auto operation = Scenes().LoadSceneAsync("Level");
    ASSERT_NE(operation, nullptr);
    // Held before the first frame is stepped, so the switch cannot happen ahead of the checks.
    operation->SetAllowSceneActivation(false);

    StepUntilRead(*operation);
    // Five more frames with the data ready show that the hold lasts, not merely that the switch is
    // a frame late.
    Step(5);
    EXPECT_GT(operation->Progress(), 0.8f);
    EXPECT_LT(operation->Progress(), 1.0f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(GetWorld().ActiveScene()->Name(), "Boot");

    operation->SetAllowSceneActivation(true);
    EXPECT_EQ(GetWorld().ActiveScene()->Name(), "Boot") << "the switch waits for a later frame";
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    ASSERT_EQ(GetWorld().ActiveScene()->Name(), "Level");
    EXPECT_NE(GetWorld().ActiveScene()->FindRoot("Wall"), nullptr);
    EXPECT_NE(GetWorld().ActiveScene()->FindRoot("Floor"), nullptr);
    EXPECT_EQ(GetWorld().LoadedScenes().size(), 1u) << "the replaced scene is gone";
    EXPECT_THAT(changeLog, ElementsAre("none->Boot", "Boot->Level"));
}

TEST_F(SceneManagerTest, APreloadReadsOffTheMainThreadAndBuildsOnIt) {
    Scenes().LoadScene("Boot");
    auto operation = Scenes().LoadSceneAsync("Level");
    StepUntilRead(*operation);
    // The helper may return as soon as the data is ready, with the switch still to come; this
    // frame completes it.
    Step();
    ASSERT_TRUE(operation->IsDone());
    // The test body steps the frames itself, so its own thread is the main thread here.
    EXPECT_EQ(builtOn, std::this_thread::get_id());
    EXPECT_NE(decodedOn, std::this_thread::get_id());
}

TEST_F(SceneManagerTest, AFailedPreloadSaysWhyAndKeepsTheScene) {
    Testing::LogCapture log;
    Scenes().LoadScene("Boot");
    WriteLevel("broken\n");
    auto operation = Scenes().LoadSceneAsync("Level");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits on IsDone, which also turns true on failure. StepUntilRead would not fit, as it
    // requires the progress to reach ReadyProgress.
    while (!operation->IsDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    EXPECT_TRUE(operation->Failed());
    EXPECT_EQ(GetWorld().ActiveScene()->Name(), "Boot");
    EXPECT_EQ(log.Count(LogType::Error, "Scene 'Level' could not be loaded from '" + levelFile.string() +
                                            "': the level file is broken."),
              1)
        << log;
}

TEST_F(SceneManagerTest, SettingTheSameActiveSceneAgainNotifiesNobody) {
    Scene* boot = Scenes().LoadScene("Boot");
    // The load has already made "Boot" active, so both calls are repeats and the log keeps only
    // the load's entry.
    GetWorld().SetActiveScene(*boot);
    GetWorld().SetActiveScene(*boot);
    EXPECT_THAT(changeLog, ElementsAre("none->Boot"));
}

TEST_F(SceneManagerTest, ComponentsOfANewSceneWakeBeforeTheChangeIsAnnounced) {
    // Starts at -1 to tell a callback that never ran from one that found no markers.
    int markersSeen = -1;
    // Counts inside the callback, because a count taken after LoadScene returns could not show the
    // order of waking and announcing.
    Scenes().ActiveSceneChanged().Subscribe(
        [&](Scene*, Scene*) { markersSeen = static_cast<int>(GetWorld().FindObjectsOfType<Marker>().size()); });
    Scenes().LoadScene("Menu");
    EXPECT_EQ(markersSeen, 1);
}

}  // namespace
}  // namespace Veltra
