// Loose cubes at rest frozen where they lie, let go again when what held them is knocked
// out, and cubes lost far below the floor switched off.

#include <gtest/gtest.h>

#include "destruction/WallFixture.h"
#include "platform/physics/BoxCollider.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Vector3;

class SettlingCubesTest : public WallFixture {
protected:
    // A floor under the wall's lowest row, as a level's stage lays it.
    void MakeFloor() {
        Veltra::SceneObject& floor = MainScene().CreateObject("Floor");
        floor.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
        floor.GetTransform().SetLocalScale({40.0f, 1.0f, 10.0f});
        floor.AddComponent<Veltra::BoxCollider>();
    }

    // A column of rows cubes on the floor with its second cube knocked out towards the
    // camera: a cube above the gap knocked loose drops onto the standing bottom cube.
    DestructionController& MakeColumnWithAGap(int rows) {
        MakeFloor();
        DestructionController& wall = MakePlayedWall(1, rows, 100);
        KnockLoose(CubeAt(wall, 1), {0.0f, 0.0f, -400.0f});
        Step(TwoSeconds);
        return wall;
    }

    static constexpr int TwoSeconds = 120;
};

TEST_F(SettlingCubesTest, ACubeAtRestOnTheFloorIsFrozenWhereItLiesAndCountedOnce) {
    MakeFloor();
    DestructionController& wall = MakePlayedWall(3, 2, 100);
    Cube& cube = CubeAt(wall, 5);  // the right column's top
    KnockLoose(cube, {120.0f, 0.0f, 0.0f});
    Step(2);
    EXPECT_FALSE(cube.Body()->IsFrozen()) << "a cube in flight is under physics";

    Step(2 * TwoSeconds);  // it lands, slides, and then lies still for a second

    EXPECT_TRUE(cube.Body()->IsFrozen());
    EXPECT_FALSE(cube.Body()->IsKinematic()) << "still a loose cube to the game";
    EXPECT_TRUE(cube.GetSceneObject().ActiveSelf()) << "it is still drawn";
    EXPECT_NEAR(cube.CachedTransform().Position().y, 0.0f, 0.05f) << "on the floor";
    EXPECT_GT(cube.CachedTransform().Position().x, 2.5f) << "beside the wall, where it landed";
    EXPECT_EQ(wall.Settling().FrozenCount(), 1u);
    EXPECT_EQ(wall.Settling().Count(), 0u);
    EXPECT_EQ(wall.CurrentDestructionAmount(), 1);
    EXPECT_EQ(wall.HitedCubes().size(), 1u);
}

TEST_F(SettlingCubesTest, AFrozenCubeFallsWhenTheStandingCubeUnderItIsKnockedOut) {
    DestructionController& wall = MakeColumnWithAGap(3);
    Cube& bottom = CubeAt(wall, 0);
    Cube& top = CubeAt(wall, 2);
    KnockLoose(top);
    Step(TwoSeconds);
    ASSERT_TRUE(top.Body()->IsFrozen());
    ASSERT_NEAR(top.CachedTransform().Position().y, 1.0f, 0.05f) << "frozen on the bottom cube";

    KnockLoose(bottom, {400.0f, 0.0f, 0.0f});
    EXPECT_FALSE(top.Body()->IsFrozen()) << "let go at once";
    Step(TwoSeconds);

    EXPECT_NEAR(top.CachedTransform().Position().y, 0.0f, 0.05f) << "fallen to the floor";
    EXPECT_TRUE(top.Body()->IsFrozen()) << "and frozen there";
    EXPECT_EQ(wall.CurrentDestructionAmount(), 3);
}

// Two cubes frozen one on the other on a standing cube: the lower one is let go when the
// standing cube is knocked out, the upper one only once the lower one has left its place,
// and both end on the floor, frozen again.
TEST_F(SettlingCubesTest, AFrozenCubeOnAFrozenCubeFallsOnceTheOneUnderItMoves) {
    DestructionController& wall = MakeColumnWithAGap(4);
    Cube& bottom = CubeAt(wall, 0);
    Cube& lower = CubeAt(wall, 2);
    Cube& upper = CubeAt(wall, 3);
    KnockLoose(lower);
    Step(TwoSeconds);
    KnockLoose(upper);  // and this one onto it
    Step(TwoSeconds);
    ASSERT_TRUE(lower.Body()->IsFrozen());
    ASSERT_TRUE(upper.Body()->IsFrozen());
    ASSERT_NEAR(upper.CachedTransform().Position().y, 2.0f, 0.05f) << "frozen on the lower one";

    KnockLoose(bottom, {400.0f, 0.0f, 0.0f});
    EXPECT_FALSE(lower.Body()->IsFrozen()) << "let go at once";
    EXPECT_TRUE(upper.Body()->IsFrozen()) << "held until the cube under it moves";
    Step(12);  // the lower cube has fallen the 0.05 units that let go after about six steps
    EXPECT_FALSE(upper.Body()->IsFrozen()) << "let go as the cube under it falls";
    Step(TwoSeconds);

    EXPECT_NEAR(lower.CachedTransform().Position().y, 0.0f, 0.05f) << "fallen to the floor";
    EXPECT_LT(upper.CachedTransform().Position().y, 1.05f) << "fallen onto it or beside it";
    EXPECT_TRUE(lower.Body()->IsFrozen());
    EXPECT_TRUE(upper.Body()->IsFrozen());
}

TEST_F(SettlingCubesTest, ACubeLostFarBelowTheFloorIsSwitchedOffAndStaysCounted) {
    DestructionController& wall = MakePlayedWall(1, 1, 100);
    Cube& cube = CubeAt(wall, 0);
    KnockLoose(cube);
    Step(TwoSeconds);
    EXPECT_TRUE(cube.GetSceneObject().ActiveSelf()) << "falling, still in sight";

    Step(3 * TwoSeconds);

    EXPECT_FALSE(cube.GetSceneObject().ActiveSelf());
    EXPECT_EQ(wall.Settling().Count(), 0u);
    EXPECT_EQ(wall.CurrentDestructionAmount(), 1);
}

TEST_F(SettlingCubesTest, ARestartForgetsTheFrozenCubesAndPutsThemBack) {
    MakeFloor();
    DestructionController& wall = MakePlayedWall(2, 1, 100);
    Cube& cube = CubeAt(wall, 1);
    KnockLoose(cube, {120.0f, 0.0f, 0.0f});
    Step(TwoSeconds);
    ASSERT_EQ(wall.Settling().FrozenCount(), 1u);

    wall.ResetCubesTransformToRandomDefault();

    EXPECT_EQ(wall.Settling().FrozenCount(), 0u);
    EXPECT_EQ(cube.CachedTransform().Position(), (Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(cube.CanHitting());
    KnockLoose(cube);
    EXPECT_FALSE(cube.Body()->IsKinematic()) << "knocked loose again in the new attempt";
}

}  // namespace
}  // namespace Ferrox::Testing
