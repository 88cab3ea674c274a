// A frame with physics in it runs every 1/60 s: once the scene is under way,
// stepping a standing wall, loose cubes falling past it through a trigger and
// landing, the trigger calls, and cubes knocked loose from the wall must not
// touch the heap. Under the AddressSanitizer the count sees malloc too, and so
// Bullet's own allocations (pooled, see BulletMemory.h).

#include <algorithm>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "support/HeapAllocations.h"

namespace Veltra {
namespace {

using Testing::BodyKind;

class CountsEntries : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++entries; }
    int entries = 0;
};

class PhysicsAllocationTest : public Testing::PhysicsFixture {};

TEST_F(PhysicsAllocationTest, ASteadyFrameWithCubesFallingThroughATriggerAllocatesNothing) {
    ASSERT_TRUE(Testing::HeapAllocationsCanBeCounted())
        << "the AddressSanitizer refused the allocation hooks: nothing would be counted";
    MakeFloor();
    SceneObject& wall = MainScene().CreateObject("Wall");
    for (int i = 0; i < 100; ++i)
        MakeBox("Cube", {static_cast<float>(i % 10) + 0.5f, static_cast<float>(i / 10) + 0.5f, 0.0f},
                BodyKind::Kinematic)
            .SetParent(&wall);
    SceneObject& hole = MakeBox("Hole", {5.0f, 0.1f, -2.5f}, BodyKind::Static, {12.0f, 0.2f, 3.0f});
    ColliderOf(hole).SetTrigger(true);
    auto& counter = hole.AddComponent<CountsEntries>();
    std::vector<SceneObject*> loose;
    for (int i = 0; i < 10; ++i) loose.push_back(&MakeBox("Loose", {0.5f + static_cast<float>(i), 4.0f, -3.0f}));
    // Each round drops the loose cubes from the same height beside the wall:
    // they fall, touch the wall, land in the hole and are dropped again.
    const auto round = [&] {
        for (SceneObject* cube : loose) {
            const float x = PositionOf(*cube).x;
            cube->GetTransform().SetPositionAndRotation({x, 4.0f, -1.0f}, Quaternion::Identity());
            BodyOf(*cube).SetVelocity(Vector3::Zero());
        }
        Step(60);
    };
    round();
    round();

    const int enteredBefore = counter.entries;
    std::size_t allocated = 0;
    {
        const Testing::HeapAllocationCount count;
        for (int i = 0; i < 3; ++i) round();
        allocated = count.Count();
    }
    EXPECT_EQ(allocated, 0u);
    EXPECT_GT(counter.entries, enteredBefore) << "the cubes reached the trigger in the counted rounds";
}

TEST_F(PhysicsAllocationTest, KnockingCubesLooseFromAWarmWallAllocatesNothing) {
    ASSERT_TRUE(Testing::HeapAllocationsCanBeCounted())
        << "the AddressSanitizer refused the allocation hooks: nothing would be counted";
    MakeFloor();
    std::vector<SceneObject*> wall;
    for (int i = 0; i < 64; ++i)
        wall.push_back(&MakeBox("Cube", {static_cast<float>(i % 8) + 0.5f, static_cast<float>(i / 8) + 0.5f, 0.0f},
                                BodyKind::Kinematic));
    Step(2);
    // Each round knocks a column of the wall loose (kinematic to dynamic, as a
    // hit does), lets it fall against its neighbours and puts it back; it says
    // how far the column's top cube got.
    const auto round = [&](int column) {
        const auto cube = [&](int row) -> SceneObject& { return *wall[static_cast<std::size_t>(row * 8 + column)]; };
        for (int row = 0; row < 8; ++row) {
            BodyOf(cube(row)).SetKinematic(false);
            BodyOf(cube(row)).AddForce({0.0f, 0.0f, -200.0f});
        }
        Step(20);
        const Vector3 home{static_cast<float>(column) + 0.5f, 7.5f, 0.0f};
        const float moved = Vector3::Distance(PositionOf(cube(7)), home);
        for (int row = 0; row < 8; ++row) {
            BodyOf(cube(row)).SetKinematic(true);
            cube(row).GetTransform().SetPositionAndRotation(
                {static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f, 0.0f}, Quaternion::Identity());
        }
        Step(1);
        return moved;
    };
    for (int column = 0; column < 8; ++column) round(column);

    std::size_t allocated = 0;
    float leastMoved = 1000.0f;
    {
        const Testing::HeapAllocationCount count;
        for (int column = 0; column < 8; ++column) leastMoved = std::min(leastMoved, round(column));
        allocated = count.Count();
    }
    EXPECT_EQ(allocated, 0u);
    EXPECT_GT(leastMoved, 0.5f) << "every knocked column left the wall";
}

}  // namespace
}  // namespace Veltra
