// A stream of hits on a wall happens every frame of a fight: once the flashes, the tilts
// and the counting of fallen cubes have been through a round of it, hitting, tilting and
// knocking cubes loose must not touch the heap. Under the AddressSanitizer the count sees
// malloc too, and so the physics' allocations as loose cubes fall.

#include <cstddef>

#include <gtest/gtest.h>

#include "destruction/WallFixture.h"
#include "support/HeapAllocations.h"

namespace Ferrox::Testing {
namespace {

constexpr int Columns = 8;
constexpr int Rows = 8;

class WallHitAllocationTest : public WallFixture {};

TEST_F(WallHitAllocationTest, AWarmStreamOfHitsTiltsAndFallsAllocatesNothing) {
    ASSERT_TRUE(Veltra::Testing::HeapAllocationsCanBeCounted())
        << "the AddressSanitizer refused the allocation hooks: nothing would be counted";
    DestructionController& wall = MakePlayedWall(Columns, Rows);
    // Each round hits every cube once: the cubes of one column are knocked loose, every
    // other cube still standing takes a graze and tilts (all with a flash); then the
    // flashes and tilts play out.
    const auto round = [&](int column) {
        for (int c = 0; c < Columns; ++c)
            for (int r = 0; r < Rows; ++r) {
                Cube& cube = CubeAt(wall, static_cast<std::size_t>(c * Rows + r));
                if (c == column) {
                    KnockLoose(cube);
                } else {
                    cube.PreDamage(cube.CanHitting() ? 0.001f : 0.0f);
                    cube.TakeDamage(Veltra::Vector3::Zero());
                }
            }
        Step(20);
    };
    round(0);
    round(1);
    const int fallenBefore = wall.CurrentDestructionAmount();
    const Veltra::Quaternion tiltBefore = CubeAt(wall, Columns * Rows - 1).CachedTransform().Rotation();

    std::size_t allocated = 0;
    {
        const Veltra::Testing::HeapAllocationCount count;
        for (int column = 2; column < 5; ++column) round(column);
        allocated = count.Count();
    }

    EXPECT_EQ(allocated, 0u) << log;
    EXPECT_EQ(wall.CurrentDestructionAmount() - fallenBefore, 3 * Rows) << "each counted round felled a column";
    EXPECT_NE(CubeAt(wall, Columns * Rows - 1).CachedTransform().Rotation(), tiltBefore)
        << "the standing cubes tilted in the counted rounds";
}

}  // namespace
}  // namespace Ferrox::Testing
