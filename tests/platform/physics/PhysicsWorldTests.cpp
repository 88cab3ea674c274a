// The world as a whole: layer collisions, gravity, and colliders joining and
// leaving the simulation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PhysicsFixture.h"
#include "platform/math/MathMatchers.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

using Testing::BodyKind;
using Testing::IsNearVector;

// Builds small scenes of boxes, steps the engine and judges the world by where bodies end up, what
// a ray hits, how many colliders are counted and what is logged. The layer test runs once with the
// pair of layers ignored and once without, and the others each start from a fresh engine. Waiting
// times are given in frames, 60 to the second.
class PhysicsWorldTest : public Testing::PhysicsFixture {};

struct LayerPairCase {
    std::string name;
    bool ignore;
    bool fallsThrough;
};

void PrintTo(const LayerPairCase& testCase, std::ostream* out) { *out << testCase.name; }

class LayerCollisionTest : public Testing::PhysicsFixture, public ::testing::WithParamInterface<LayerPairCase> {};

TEST_P(LayerCollisionTest, IgnoredLayerPairsPassThroughEachOther) {
    // The layers are set after MakeBox has added the colliders, so the change has to reach
    // colliders that already exist.
    MakeFloor(0.0f).SetLayer(3);
    SceneObject& cube = MakeBox("Cube", {0.0f, 2.0f, 0.0f});
    cube.SetLayer(7);
    Physics().IgnoreLayerCollision(7, 3, GetParam().ignore);

    // In 1.5 s a free fall covers about 11 units, taking the cube from y = 2 to about -9, far
    // below the floor. If the layers collide it rests with its centre half a unit above the
    // floor's top.
    Step(90);
    if (GetParam().fallsThrough) {
        EXPECT_LT(PositionOf(cube).y, -2.0f);
    } else {
        EXPECT_NEAR(PositionOf(cube).y, 0.5f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerCollisionTest,
                         ::testing::Values(LayerPairCase{"Colliding", false, false},
                                           LayerPairCase{"Ignored", true, true}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(PhysicsWorldTest, LayersCollideByDefaultAndTheMatrixIsSymmetric) {
    // Layers 0 and 31 are the two ends of the range.
    EXPECT_FALSE(Physics().GetIgnoreLayerCollision(0, 31));
    // Leaving out the third argument means ignore. The pair is later cleared with the layers
    // swapped, which must undo the same entry.
    Physics().IgnoreLayerCollision(4, 12);
    EXPECT_TRUE(Physics().GetIgnoreLayerCollision(4, 12));
    EXPECT_TRUE(Physics().GetIgnoreLayerCollision(12, 4));
    EXPECT_FALSE(Physics().GetIgnoreLayerCollision(4, 4));
    Physics().IgnoreLayerCollision(12, 4, false);
    EXPECT_FALSE(Physics().GetIgnoreLayerCollision(4, 12));
}

TEST_F(PhysicsWorldTest, LayerOutsideTheRangeIsRefusedWithAWarning) {
    Testing::LogCapture log;
    // 32 is the first number past the range. Asking about the refused pair afterwards must also be
    // harmless and answer false.
    Physics().IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "Physics: layers 3 and 32 are not both in 0..31; the collision matrix stays as it is."))
        << log;
    EXPECT_FALSE(Physics().GetIgnoreLayerCollision(3, 32));
}

TEST_F(PhysicsWorldTest, GravityChangeReachesSleepingBodies) {
    MakeFloor(0.0f);
    SceneObject& cube = MakeBox("Cube", {0.0f, 0.5f, 0.0f});
    // Four seconds let the cube settle and fall asleep; a body still awake would follow the new
    // gravity anyway and prove nothing.
    Step(60 * 4);
    ASSERT_TRUE(BodyOf(cube).IsSleeping());

    Physics().SetGravity({0.0f, 9.81f, 0.0f});
    EXPECT_EQ(Physics().Gravity(), (Vector3{0.0f, 9.81f, 0.0f}));
    // Half a second of upward pull lifts the cube by about 1.2 units, from 0.5 to about 1.7; one
    // left asleep would stay at 0.5.
    Step(30);
    EXPECT_GT(PositionOf(cube).y, 1.0f);
}

TEST_F(PhysicsWorldTest, CollidersLeaveWhenDestroyedAndWhenTheirSceneGoes) {
    for (int i = 0; i < 10; ++i) MakeBox("Cube", {static_cast<float>(i) * 2.0f, 0.0f, 0.0f}, BodyKind::Kinematic);
    SceneObject& doomed = MakeBox("Doomed", {0.0f, 5.0f, 0.0f});
    EXPECT_EQ(Physics().ColliderCount(), 11u);

    Object::Destroy(doomed);
    // The count is read only after a frame has run, here and after the scene is unloaded.
    Step();
    EXPECT_EQ(Physics().ColliderCount(), 10u);

    GetWorld().UnloadScene(MainScene());
    Step();
    EXPECT_EQ(Physics().ColliderCount(), 0u);
}

TEST_F(PhysicsWorldTest, SecondColliderOfABodyIsLeftOutWithAWarning) {
    SceneObject& cube = MakeBox("Cube", {0.0f, 5.0f, 0.0f});
    Testing::LogCapture log;
    // MakeBox has already given the body its collider, so this one stays on the object as a
    // component but takes no part in the simulation.
    BoxCollider& second = cube.AddComponent<BoxCollider>();
    EXPECT_FALSE(second.IsSimulated());
    EXPECT_TRUE(ColliderOf(cube).IsSimulated());
    EXPECT_TRUE(log.Contains(
        LogType::Warning, "Physics: 'Cube' has more than one collider for its rigid body; only the first takes part."))
        << log;
}

TEST_F(PhysicsWorldTest, ColliderOnAChildFollowsItsParent) {
    SceneObject& parent = MainScene().CreateObject("Parent");
    SceneObject& child = GetWorld().CreateObject("Child", &parent);
    child.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    child.AddComponent<BoxCollider>();
    // This frame runs with the child at its first place, so the move below has to carry along a
    // collider already in the world.
    Step();

    parent.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Step();
    // The child is now at (5, 1, 0), and its unit box has its near face at x = 4.5. Only the
    // parent was moved, so the hit shows that the collider follows the whole hierarchy.
    const auto hit = Physics().Raycast({0.0f, 1.0f, 0.0f}, Vector3::Right());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->sceneObject, &child);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
}

TEST_F(PhysicsWorldTest, NothingToStepIsHarmless) {
    // Steps of zero and of negative length must both pass without effect, even in an empty world.
    Physics().Step(0.0f);
    Physics().Step(-1.0f);
    Step(3);
    EXPECT_EQ(Physics().ColliderCount(), 0u);
}

}  // namespace
}  // namespace Veltra
