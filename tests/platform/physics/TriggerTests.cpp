// Trigger enter and exit calls: who gets them, once each, in which order, and
// what happens when one side leaves the simulation in the middle of an overlap.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/core/Handle.h"

namespace Veltra {
namespace {

using Testing::BodyKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exercises the trigger calls by building small scenes, stepping the physics and comparing the
// journal of calls, entry by entry, with what should have been heard. Entries read receiver,
// event, other side, as in "Hole Enter:Cube", and a trigger from MakeHole writes to the fixture's
// journal without further setup. A box writes its own side only when made by MakeJournaledBox, so
// the choice of helper decides how many entries a test expects. The parameterised suites below
// reuse this fixture for bodies that start inside the trigger and for sides that leave in the
// middle of an overlap.
class TriggerTest : public Testing::PhysicsFixture {
protected:
    // A 4 x 1 x 4 trigger at the origin.
    SceneObject& MakeHole() { return MakeTrigger("Hole", Vector3::Zero(), {4.0f, 1.0f, 4.0f}); }
    SceneObject& MakeJournaledBox(const std::string& name, const Vector3& position, BodyKind kind) {
        SceneObject& box = MakeBox(name, position, kind);
        box.AddComponent<Testing::TriggerJournal>(journal);
        return box;
    }
};

TEST_F(TriggerTest, FallingCubeEntersOnceAndExitsOnceWithCallsOnBothSides) {
    MakeHole();
    MakeJournaledBox("Cube", {0.0f, 3.0f, 0.0f}, BodyKind::Dynamic);

    Step(120);  // falls through the trigger and well below it
    // ElementsAre checks count and order together, so an enter repeated on every step of the
    // overlap would fail here. For both events the trigger's side is called before the body's.
    EXPECT_THAT(journal, ElementsAre("Hole Enter:Cube", "Cube Enter:Hole", "Hole Exit:Cube", "Cube Exit:Hole"));
    EXPECT_EQ(Physics().TriggerOverlapCount(), 0u);
}

struct InsideCase {
    std::string name;
    BodyKind kind;
    // Passed straight to IgnoreLayerCollision for layers 9 and 10, so false leaves the pair
    // colliding explicitly.
    bool ignoreLayers;
    bool enters;
};

// GoogleTest finds this overload by argument lookup when it prints a parameter, and a failure then
// shows the case name instead of the raw bytes of the struct.
void PrintTo(const InsideCase& testCase, std::ostream* out) { *out << testCase.name; }

class TriggerInsideTest : public TriggerTest, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(TriggerInsideTest, SeesBodiesButNotStaticCollidersOrIgnoredLayers) {
    SceneObject& hole = MakeHole();
    hole.SetLayer(10);
    SceneObject& box = MakeBox("Box", Vector3::Zero(), GetParam().kind);
    // Without gravity a dynamic box stays at the origin, so no exit can get into the journal. The
    // check is for kinds that come without a Rigidbody.
    if (Rigidbody* body = box.GetComponent<Rigidbody>()) body->SetUseGravity(false);
    box.SetLayer(9);
    // Both layers and the pair rule are set before the first step, so an ignored pair never gets
    // the chance to begin an overlap.
    Physics().IgnoreLayerCollision(9, 10, GetParam().ignoreLayers);

    Step(10);
    if (GetParam().enters) {
        // The box has no journal of its own, hence one entry for the pair and not two.
        EXPECT_THAT(journal, ElementsAre("Hole Enter:Box"));
    } else {
        EXPECT_THAT(journal, IsEmpty());
    }
}

// GoogleTest requires generated names to be unique and made of letters, digits and underscores, so
// a new case needs a name without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Cases, TriggerInsideTest,
                         ::testing::Values(InsideCase{"Dynamic", BodyKind::Dynamic, false, true},
                                           InsideCase{"Kinematic", BodyKind::Kinematic, false, true},
                                           InsideCase{"Static", BodyKind::Static, false, false},
                                           InsideCase{"DynamicOnIgnoredLayer", BodyKind::Dynamic, true, false},
                                           InsideCase{"KinematicOnIgnoredLayer", BodyKind::Kinematic, true, false}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(TriggerTest, KinematicBodyMovedInAndOutEntersAndExits) {
    MakeHole();
    SceneObject& box = MakeBox("Box", {10.0f, 0.0f, 0.0f}, BodyKind::Kinematic);
    Step(5);
    ASSERT_THAT(journal, IsEmpty());

    // The trigger reaches from -2 to 2 along x, so 1 is inside while the 10 before it and the -10
    // after it are well outside.
    box.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    Step(5);
    EXPECT_THAT(journal, ElementsAre("Hole Enter:Box"));

    box.GetTransform().SetPosition({-10.0f, 0.0f, 0.0f});
    Step(5);
    EXPECT_THAT(journal, ElementsAre("Hole Enter:Box", "Hole Exit:Box"));
}

TEST_F(TriggerTest, SleepingBodyInsideStaysInside) {
    MakeFloor(0.0f);
    // Raised by half its height, the trigger spans y from 0 to 1 with the cube at its centre.
    MakeTrigger("Hole", {0.0f, 0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
    SceneObject& cube = MakeBox("Cube", {0.0f, 0.5f, 0.0f});
    Step(60 * 4);
    // The checks after this mean something only if the body really sleeps: it must neither get an
    // exit on falling asleep nor be dropped from the overlap count.
    ASSERT_TRUE(BodyOf(cube).IsSleeping());
    EXPECT_THAT(journal, ElementsAre("Hole Enter:Cube"));
    EXPECT_EQ(Physics().TriggerOverlapCount(), 1u);
}

TEST_F(TriggerTest, LayerPairIgnoredDuringAnOverlapEndsItWithAnExit) {
    SceneObject& hole = MakeHole();
    hole.SetLayer(10);
    SceneObject& box = MakeBox("Box", Vector3::Zero(), BodyKind::Kinematic);
    box.SetLayer(9);
    Step(2);
    ASSERT_THAT(journal, ElementsAre("Hole Enter:Box"));

    // Unlike a side that leaves the simulation, which ends the pair silently, a rule change leaves
    // both sides in place and so the exit is still sent.
    Physics().IgnoreLayerCollision(9, 10);
    Step(2);
    EXPECT_THAT(journal, ElementsAre("Hole Enter:Box", "Hole Exit:Box"));
    // Asked with the layers the other way round, since the rule belongs to the pair and not to an
    // order of its two layers.
    EXPECT_TRUE(Physics().GetIgnoreLayerCollision(10, 9));
}

TEST_F(TriggerTest, CallsGoToEveryEnabledComponentAndNamesTheOtherCollider) {
    SceneObject& hole = MakeHole();
    std::vector<std::string> second;
    hole.AddComponent<Testing::TriggerJournal>(second);
    // Writes to the same list as the enabled journal above, so a call to a disabled component
    // would show up as a second entry.
    hole.AddComponent<Testing::TriggerJournal>(second).SetEnabled(false);
    MakeBox("Box", Vector3::Zero(), BodyKind::Kinematic);

    Step();
    EXPECT_THAT(journal, ElementsAre("Hole Enter:Box"));
    EXPECT_THAT(second, ElementsAre("Hole Enter:Box"));
}

TEST_F(TriggerTest, EnterCallsComeInTheOrderTheCollidersWereMade) {
    MakeHole();
    MakeBox("First", {-1.0f, 0.0f, 0.0f}, BodyKind::Kinematic);
    MakeBox("Second", {1.0f, 0.0f, 0.0f}, BodyKind::Kinematic);
    // Both boxes begin to overlap in this single step, so the order of the entries can't come from
    // one arriving earlier.
    Step();
    EXPECT_THAT(journal, ElementsAre("Hole Enter:First", "Hole Enter:Second"));
}

// A hole that swallows what falls into it: switches the other object off from
// inside its own enter call.
class Swallower : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        ++swallowed;
        other.GetSceneObject().SetActive(false);
    }
    // Counts calls, not objects: the same cube swallowed twice makes 2.
    int swallowed = 0;
};

TEST_F(TriggerTest, SwitchingTheOtherOffInTheEnterCallEndsThePairWithoutAnExit) {
    SceneObject& hole = MakeHole();
    Swallower& swallower = hole.AddComponent<Swallower>();
    SceneObject& cube = MakeJournaledBox("Cube", {0.0f, 3.0f, 0.0f}, BodyKind::Dynamic);

    Step(60);
    EXPECT_EQ(swallower.swallowed, 1);
    EXPECT_FALSE(cube.ActiveSelf());
    // The hole's own journal came before the swallower; the cube was off before its turn.
    EXPECT_THAT(journal, ElementsAre("Hole Enter:Cube"));
    // No exit was sent, yet the pair must be forgotten; if it were kept, the second drop would
    // look like an overlap still going on and bring no new enter.
    EXPECT_EQ(Physics().TriggerOverlapCount(), 0u);

    // Taken from a pool and dropped again, it enters again.
    cube.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    cube.SetActive(true);
    Step(60);
    EXPECT_EQ(swallower.swallowed, 2);
}

// Ways for one side of an overlapping pair to leave the simulation.
struct LeaveCase {
    std::string name;
    // Gets both sides, so that a case can take away either the trigger or the body.
    std::function<void(SceneObject& hole, SceneObject& box)> leave;
};

void PrintTo(const LeaveCase& testCase, std::ostream* out) { *out << testCase.name; }

class TriggerLeaveTest : public TriggerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeaveTest, LeavingMidOverlapEndsThePairSilently) {
    SceneObject& hole = MakeHole();
    SceneObject& box = MakeJournaledBox("Box", Vector3::Zero(), BodyKind::Dynamic);
    // A falling box would leave the trigger by itself and add exits that have nothing to do with
    // the case.
    BodyOf(box).SetUseGravity(false);
    Step(2);
    ASSERT_THAT(journal, ElementsAre("Hole Enter:Box", "Box Enter:Hole"));

    GetParam().leave(hole, box);
    // Several steps run after the leaving, so an exit that comes late is caught as well.
    Step(5);
    EXPECT_THAT(journal, ElementsAre("Hole Enter:Box", "Box Enter:Hole"));
    EXPECT_EQ(Physics().TriggerOverlapCount(), 0u);
}

// The cases differ in how much goes: the whole object, only its body or only its collider.
// BodyDestroyed leaves the box and its collider in the scene, and the pair must end all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerLeaveTest,
    ::testing::Values(
        LeaveCase{"BodyObjectDestroyed", [](SceneObject&, SceneObject& box) { Object::Destroy(box); }},
        LeaveCase{"BodyObjectDestroyedNow", [](SceneObject&, SceneObject& box) { Object::DestroyImmediate(box); }},
        LeaveCase{"BodyDestroyed",
                  [](SceneObject&, SceneObject& box) { Object::Destroy(*box.GetComponent<Rigidbody>()); }},
        LeaveCase{"BodyObjectDeactivated", [](SceneObject&, SceneObject& box) { box.SetActive(false); }},
        LeaveCase{"BodyColliderDisabled",
                  [](SceneObject&, SceneObject& box) { box.GetComponent<BoxCollider>()->SetEnabled(false); }},
        LeaveCase{"BodyDisabled",
                  [](SceneObject&, SceneObject& box) { box.GetComponent<Rigidbody>()->SetEnabled(false); }},
        LeaveCase{"TriggerDestroyed", [](SceneObject& hole, SceneObject&) { Object::Destroy(hole); }},
        LeaveCase{"TriggerDeactivated", [](SceneObject& hole, SceneObject&) { hole.SetActive(false); }}),
    [](const auto& testCase) { return testCase.param.name; });

// Destroys the other object outright from inside the enter call.
class Crusher : public Component {
public:
    // The object dies during this call, so the reference to its collider must not be used
    // afterwards.
    void OnTriggerEnter(Collider& other) override { Object::DestroyImmediate(other.GetSceneObject()); }
};

TEST_F(TriggerTest, DestroyingTheOtherObjectInsideTheCallIsSafe) {
    SceneObject& hole = MakeHole();
    hole.AddComponent<Crusher>();
    hole.AddComponent<Testing::TriggerJournal>(journal);  // after the crusher: never sees the cube
    // A handle can still be asked about the cube after its destruction, where a plain reference
    // would dangle.
    const Handle<SceneObject> cube(MakeJournaledBox("Cube", Vector3::Zero(), BodyKind::Kinematic));
    // A second overlap in the same step: the calls must carry on to this pair after the first pair
    // has lost its object.
    MakeJournaledBox("Other", {1.0f, 0.0f, 0.0f}, BodyKind::Kinematic);

    Step(3);
    EXPECT_FALSE(cube.IsAlive());
    EXPECT_EQ(Physics().ColliderCount(), 1u);  // the hole
    // The first journal comes before the crusher and hears each cube once.
    EXPECT_THAT(journal, ElementsAre("Hole Enter:Cube", "Hole Enter:Other"));
}

}  // namespace
}  // namespace Veltra
