// The order in which the engine calls components, and when.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "name.Call" for every call it gets into a shared journal.
class Recorder : public Component {
public:
    // Keeps a reference to the caller's journal, so several recorders can share one vector and
    // their calls appear interleaved in true order.
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // Runs right after "Update" is noted, so anything it causes is journalled behind that entry.
    // An empty function is skipped.
    std::function<void()> onUpdate;

private:
    void Note(const char* call) { journal_.push_back(name_ + "." + call); }
    std::vector<std::string>& journal_;
    std::string name_;
};

// A component with no per-frame calls: the engine must not list it for any.
class Quiet : public Component {
public:
    // Counts through a reference, so a test can read the number without keeping hold of the
    // component.
    explicit Quiet(int& awakes) : awakes_(awakes) {}
    void Awake() override { ++awakes_; }

private:
    int& awakes_;
};

// Finds, in its Awake, a sibling that was added after it.
class LooksForSibling : public Component {
public:
    // The result depends on when Awake runs: it stays false if Awake comes before the Quiet
    // component has been added.
    void Awake() override { sawSibling = GetComponent<Quiet>() != nullptr; }
    bool sawSibling = false;
};

// Switches another object on from its own OnEnable, so activations nest.
class Chain : public Component {
public:
    // A null next ends the chain.
    Chain(std::vector<std::string>& journal, std::string name, SceneObject* next)
        : journal_(journal), name_(std::move(name)), next_(next) {}
    void OnEnable() override {
        // Noted before the nested activation, so an outer link appears in the journal ahead of the
        // links it switches on.
        journal_.push_back(name_);
        if (next_) next_->SetActive(true);
    }

private:
    std::vector<std::string>& journal_;
    std::string name_;
    SceneObject* next_;
};

// The destructor body runs while the journal member is still alive, and the base fixture is
// destroyed after both. The last OnDisable and OnDestroy notes therefore land in a live vector.
class LifecycleTest : public Testing::EngineFixture {
protected:
    // The journal must outlive the components that write into it.
    ~LifecycleTest() override { GetEngine().Shutdown(); }
    // One frame of 1/60 s runs exactly one fixed step at the default step.
    std::vector<std::string> journal;
};

TEST_F(LifecycleTest, ANewComponentIsWokenAtOnceAndStartedBeforeItsFirstFrame) {
    SceneObject& object = MainScene().CreateObject("A");
    object.AddComponent<Recorder>(journal, "A");
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable"));

    journal.clear();
    Step();
    // Start belongs to the first frame, not to AddComponent, and comes ahead of that frame's fixed
    // step.
    EXPECT_THAT(journal, ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));

    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, AComponentAddedDuringAnUpdateStartsAndRunsFromTheNextFrame) {
    SceneObject& object = MainScene().CreateObject("A");
    auto& first = object.AddComponent<Recorder>(journal, "A");
    // Gets A's Start out of the way, so the next journal shows an ordinary frame.
    Step();
    bool added = false;
    first.onUpdate = [&] {
        // Without this guard each later Update of A would add one more B.
        if (added) return;
        added = true;
        object.AddComponent<Recorder>(journal, "B");
    };

    journal.clear();
    Step();
    // B is woken inside A's Update but has not started yet, so it gets no LateUpdate in this
    // frame.
    EXPECT_THAT(journal, ElementsAre("A.FixedUpdate", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"));

    journal.clear();
    Step();
    // B starts before anyone's fixed step, and each phase goes through both components before the
    // next phase begins.
    EXPECT_THAT(journal, ElementsAre("B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                                     "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, AComponentOnAnInactiveObjectWakesWhenTheObjectIsFirstActivated) {
    SceneObject& object = MainScene().CreateObject("A");
    // The object must be off before the component is added; otherwise AddComponent would wake it
    // at once.
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "A");
    Step(3);
    EXPECT_THAT(journal, IsEmpty());

    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable"));
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildrensComponentsAndStopsTheirFrameCalls) {
    SceneObject& parent = MainScene().CreateObject("Parent");
    SceneObject& child = GetWorld().CreateObject("Child", &parent);
    child.AddComponent<Recorder>(journal, "C");
    Step();

    journal.clear();
    parent.SetActive(false);
    // The child's own switch stays on; it counts as inactive because its parent is off.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    Step();
    EXPECT_THAT(journal, ElementsAre("C.OnDisable"));

    journal.clear();
    parent.SetActive(true);
    Step();
    // Awake and Start are not repeated: switching off and on again brings back just OnEnable and
    // the frame calls.
    EXPECT_THAT(journal, ElementsAre("C.OnEnable", "C.FixedUpdate", "C.Update", "C.LateUpdate"));
}

TEST_F(LifecycleTest, ActivationsNestedInOnEnableAllComplete) {
    // Each link has several components so that every nesting level holds a list.
    std::vector<SceneObject*> links;
    for (int i = 0; i < 6; ++i) {
        SceneObject& link = MainScene().CreateObject("Link" + std::to_string(i));
        // Links are off while components are added, so no OnEnable reaches the journal before the
        // chain is set off.
        link.SetActive(false);
        links.push_back(&link);
    }
    // A second loop, because each link needs a pointer to the one after it, which must exist by
    // then.
    for (int i = 0; i < 6; ++i) {
        SceneObject* next = i + 1 < 6 ? links[i + 1] : nullptr;
        for (int k = 0; k < 3; ++k)
            links[i]->AddComponent<Chain>(journal, std::to_string(i) + char('a' + k), k == 0 ? next : nullptr);
    }
    links[0]->SetActive(true);
    // Six links with three components each give 18 entries. It is an ASSERT because the checks
    // below index into the journal. Only component "a" of a link switches on the next one, so "0b"
    // and "0c" have to wait until the whole nested chain has returned.
    ASSERT_EQ(journal.size(), 18u);
    EXPECT_EQ(journal.front(), "0a");
    EXPECT_EQ(journal[1], "1a") << "the next link switches on from inside the first OnEnable";
    EXPECT_EQ(journal.back(), "0c");
}

TEST_F(LifecycleTest, ADisabledComponentIsStartedOnlyOnceItIsEnabled) {
    SceneObject& object = MainScene().CreateObject("A");
    auto& recorder = object.AddComponent<Recorder>(journal, "A");
    recorder.SetEnabled(false);
    Step(2);
    // The component was already awake and enabled when it was switched off, hence the OnEnable and
    // OnDisable pair; two frames then pass without a Start.
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));

    journal.clear();
    recorder.SetEnabled(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
    EXPECT_TRUE(recorder.HasStarted());
}

// A pooled object is made, switched off before its first frame, and waits for frames on
// end; switched on, it starts in the next frame, once however often it is switched.
TEST_F(LifecycleTest, AnObjectSwitchedOffBeforeItsStartStartsOnceWhenSwitchedOnAgain) {
    SceneObject& object = MainScene().CreateObject("A");
    auto& recorder = object.AddComponent<Recorder>(journal, "A");
    object.SetActive(false);
    Step(3);
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));

    journal.clear();
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    Step();
    // Three switches give three entries at once, yet the following frame holds a single Start.
    EXPECT_THAT(journal, ElementsAre("A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update",
                                     "A.LateUpdate"));

    journal.clear();
    object.SetActive(false);
    object.SetActive(true);
    Step();
    // Once started, the component goes through another off and on without a second Start.
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnEnable", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
    EXPECT_TRUE(recorder.HasStarted());
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    SceneObject& object = MainScene().CreateObject("A");
    object.AddComponent<Recorder>(journal, "A");
    Step();
    // Reads the journal as it stands at the time of the call, so clearing it first gives the count
    // for one stretch of frames.
    auto fixedSteps = [&] { return std::count(journal.begin(), journal.end(), "A.FixedUpdate"); };

    journal.clear();
    // One long frame of 3/60 s holds three fixed steps of 1/60 s.
    Step(1, 3.0f / 60.0f);
    EXPECT_EQ(fixedSteps(), 3);

    journal.clear();
    GetEngine().GetTime().SetTimeScale(0.5f);
    // Four frames of 1/60 s at half speed make 2/60 s of game time, so two fixed steps.
    Step(4);
    EXPECT_EQ(fixedSteps(), 2);

    journal.clear();
    GetEngine().GetTime().SetTimeScale(0.0f);
    Step(4);
    EXPECT_EQ(fixedSteps(), 0);
    // At scale zero game time stands still and no fixed step falls due, but Update still runs once
    // in each of the four frames.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Update"), 4);
}

TEST_F(LifecycleTest, AComponentWithoutFrameCallsIsWokenButNeverListedForFrames) {
    // Both masks are checked while compiling, so a wrong one stops the build instead of failing a
    // test.
    static_assert(FrameCallsOf<Quiet>() == NoFrameCalls);
    static_assert(FrameCallsOf<Recorder>() == (FixedUpdateCall | UpdateCall | LateUpdateCall));
    int awakes = 0;
    MainScene().CreateObject("Cube").AddComponent<Quiet>(awakes);
    Step();
    EXPECT_EQ(awakes, 1);
}

TEST_F(LifecycleTest, ABuildScopeWakesComponentsAfterTheWholeHierarchyExists) {
    SceneObject* object = nullptr;
    LooksForSibling* looker = nullptr;
    int awakes = 0;
    {
        // Holds back Awake until the closing brace. Without the scope the looker would wake inside
        // its own AddComponent, before the Quiet component exists, and sawSibling would stay
        // false.
        World::BuildScope scope(GetWorld());
        object = &MainScene().CreateObject("Built");
        looker = &object->AddComponent<LooksForSibling>();
        object->AddComponent<Quiet>(awakes);
        EXPECT_EQ(awakes, 0);
    }
    EXPECT_EQ(awakes, 1);
    EXPECT_TRUE(looker->sawSibling);
}

TEST_F(LifecycleTest, PauseGoesToEnabledComponentsAndQuitComesBeforeDestruction) {
    SceneObject& object = MainScene().CreateObject("A");
    object.AddComponent<Recorder>(journal, "A");
    // This component has had Awake, OnEnable and OnDisable by now. Being disabled, it gets neither
    // the pause nor the quit call.
    MainScene().CreateObject("Off").AddComponent<Recorder>(journal, "Off").SetEnabled(false);
    Step();

    journal.clear();
    GetEngine().SendApplicationPause(true);
    GetEngine().SendApplicationPause(false);
    EXPECT_THAT(journal, ElementsAre("A.Pause(true)", "A.Pause(false)"));

    journal.clear();
    GetEngine().Shutdown();
    // Quit comes first, then the teardown of each object. "Off" was disabled long before, so it
    // gets OnDestroy without a second OnDisable.
    EXPECT_THAT(journal, ElementsAre("A.Quit", "A.OnDisable", "A.OnDestroy", "Off.OnDestroy"));
}

}  // namespace
}  // namespace Veltra
