// A wall that gives way: knocked-out cubes leave its face, parts cut off from the floor
// fall and are counted as knocked-out cubes; with collapse off, neither happens.

#include <gtest/gtest.h>

#include "destruction/WallFixture.h"
#include "platform/physics/BoxCollider.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Vector3;

class CollapseTest : public WallFixture {
protected:
    void MakeFloor() {
        Veltra::SceneObject& floor = MainScene().CreateObject("Floor");
        floor.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
        floor.GetTransform().SetLocalScale({60.0f, 1.0f, 20.0f});
        floor.AddComponent<Veltra::BoxCollider>();
    }

    DestructionController& MakeWallOnTheFloor(int columns, int rows, bool collapse) {
        MakeFloor();
        DestructionController& wall = MakePlayedWall(columns, rows, 100);
        wall.SetCollapse(collapse);
        return wall;
    }

    // Knocked-out cubes whose centre is still within half a unit of where it stood.
    static int LeftInPlace(const DestructionController& wall) {
        int left = 0;
        for (const Veltra::Handle<Cube>& handle : wall.HitedCubes()) {
            Cube* cube = handle.Get();
            const TransformData* pose = cube ? wall.CubesTransformData().Find(cube) : nullptr;
            if (pose && Vector3::Distance(cube->CachedTransform().Position(), pose->position) < 0.5f) ++left;
        }
        return left;
    }

    static constexpr int TenSeconds = 600;
};

TEST_F(CollapseTest, CubesAboveAKnockedOutRowFallAndAreCounted) {
    DestructionController& wall = MakeWallOnTheFloor(3, 3, true);
    for (std::size_t column = 0; column < 3; ++column) KnockLoose(CubeAt(wall, column * 3));
    Step();
    EXPECT_EQ(wall.CurrentDestructionAmount(), 9);
    for (std::size_t index = 0; index < 9; ++index) {
        EXPECT_FALSE(CubeAt(wall, index).Body()->IsKinematic()) << index;
        EXPECT_FALSE(CubeAt(wall, index).CanHitting()) << index;
    }
}

TEST_F(CollapseTest, WithCollapseOffTheCubesAboveStayUp) {
    DestructionController& wall = MakeWallOnTheFloor(3, 3, false);
    for (std::size_t column = 0; column < 3; ++column) KnockLoose(CubeAt(wall, column * 3));
    Step(TenSeconds);
    EXPECT_EQ(wall.CurrentDestructionAmount(), 3);
    EXPECT_TRUE(CubeAt(wall, 1).Body()->IsKinematic());
    EXPECT_TRUE(CubeAt(wall, 1).CanHitting());
}

TEST_F(CollapseTest, ANewAttemptStandsTheFallenPartBackAndItCanFallAgain) {
    DestructionController& wall = MakeWallOnTheFloor(1, 3, true);
    KnockLoose(CubeAt(wall, 0));
    Step();
    ASSERT_EQ(wall.CurrentDestructionAmount(), 3);
    wall.ResetCubesTransformToRandomDefault();
    Step();
    EXPECT_EQ(wall.CurrentDestructionAmount(), 0);
    EXPECT_TRUE(CubeAt(wall, 2).Body()->IsKinematic());
    KnockLoose(CubeAt(wall, 1));
    Step();
    EXPECT_EQ(wall.CurrentDestructionAmount(), 2);
}

// A shot pushes a cube along its flight, into the cubes behind it: a stream of them into
// the middle of a wall, the way a minigun's rounds knock cubes out one after another.
TEST_F(CollapseTest, NoKnockedOutCubeIsLeftInTheWallsFaceAfterAStream) {
    DestructionController& wall = MakeWallOnTheFloor(8, 8, true);
    for (std::size_t column = 2; column < 6; ++column)
        for (std::size_t row = 1; row < 7; ++row) {
            KnockLoose(CubeAt(wall, column * 8 + row), {150.0f, 0.0f, 0.0f});
            Step(3);
        }
    Step(TenSeconds);
    EXPECT_GE(wall.CurrentDestructionAmount(), 24);
    EXPECT_EQ(LeftInPlace(wall), 0);
}

}  // namespace
}  // namespace Ferrox::Testing
