// Loose cubes as a level has them: a block of a wall knocked loose at once, its
// cubes touching each other and the cubes that stand, falling through an
// opening in the floor or onto it, landing and going to sleep; and sleeping
// cubes woken by a cube that hits them. The solver's settings (iterations, the
// wait before sleeping) are the engine's to choose; these are what they must
// keep.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/math/MathMatchers.h"

namespace Veltra {
namespace {

using Testing::BodyKind;
using Testing::IsNearVector;

// A floor whose top is at y = 0 with an opening from x = -2 to x = 2, and a
// lower floor at y = LowerFloorTop under it.
constexpr float LowerFloorTop = -8.0f;
constexpr float OpeningHalfWidth = 2.0f;
// A wall of Columns x Rows standing cubes, its bottom at WallBottom, centred on x = 0.
constexpr int Columns = 8;
constexpr int Rows = 6;
constexpr float WallBottom = 4.0f;

class LooseCubeTest : public Testing::PhysicsFixture {
protected:
    LooseCubeTest() {
        MakeBox("Left", {-OpeningHalfWidth - 10.0f, -0.5f, 0.0f}, BodyKind::Static, {20.0f, 1.0f, 20.0f});
        MakeBox("Right", {OpeningHalfWidth + 10.0f, -0.5f, 0.0f}, BodyKind::Static, {20.0f, 1.0f, 20.0f});
        MakeBox("Lower", {0.0f, LowerFloorTop - 0.5f, 0.0f}, BodyKind::Static, {40.0f, 1.0f, 40.0f});
        SceneObject& wall = MainScene().CreateObject("Wall");
        for (int column = 0; column < Columns; ++column)
            for (int row = 0; row < Rows; ++row) {
                SceneObject& cube = MakeBox(Name(column, row), HomeOf(column, row), BodyKind::Kinematic);
                cube.SetParent(&wall);
                cubes_.push_back(&cube);
            }
        Step();
    }

    static std::string Name(int column, int row) {
        return "Cube " + std::to_string(column) + "," + std::to_string(row);
    }
    static Vector3 HomeOf(int column, int row) {
        return {static_cast<float>(column - Columns / 2) + 0.5f, WallBottom + static_cast<float>(row) + 0.5f, 0.0f};
    }
    SceneObject& Cube(int column, int row) { return *cubes_[static_cast<std::size_t>(column * Rows + row)]; }

    // Knocks the block of columns [first, last] and rows [bottom, top] loose at
    // once, each pushed off the wall's face, as a blast does.
    std::vector<SceneObject*> KnockLoose(int first, int last, int bottom, int top) {
        std::vector<SceneObject*> loose;
        for (int column = first; column <= last; ++column)
            for (int row = bottom; row <= top; ++row) {
                SceneObject& cube = Cube(column, row);
                BodyOf(cube).SetKinematic(false);
                BodyOf(cube).SetVelocity({0.0f, 0.0f, -1.0f});
                loose.push_back(&cube);
            }
        return loose;
    }

    std::vector<SceneObject*> cubes_;
};

TEST_F(LooseCubeTest, AKnockedLooseBlockFallsThroughTheOpeningOrOntoTheFloorAndSleeps) {
    // Columns 2 to 5 stand over the opening, 0 and 1 and 6 and 7 over the floor.
    const std::vector<SceneObject*> loose = KnockLoose(0, Columns - 1, 0, 2);
    Step(60 * 8);

    int throughTheOpening = 0;
    for (SceneObject* cube : loose) {
        const Vector3 at = PositionOf(*cube);
        const bool below = at.y < LowerFloorTop + 4.0f;
        const float floorTop = below ? LowerFloorTop : 0.0f;
        throughTheOpening += below ? 1 : 0;
        EXPECT_GT(at.y, floorTop + 0.4f) << cube->Name() << " is not in a floor";
        EXPECT_LT(at.y, floorTop + 3.6f) << cube->Name() << " has landed, at most on a pile of three";
        if (!below) {
            EXPECT_GT(std::abs(at.x), OpeningHalfWidth - 0.5f) << cube->Name() << " rests on the floor";
        }
        EXPECT_TRUE(BodyOf(*cube).IsSleeping()) << cube->Name() << " has settled";
    }
    EXPECT_GE(throughTheOpening, 8) << "the block's middle fell through";
    EXPECT_LE(throughTheOpening, 16) << "its sides stayed on the floor";
    EXPECT_THAT(PositionOf(Cube(3, 3)), IsNearVector(HomeOf(3, 3), 1e-4f)) << "the cubes above stand";
}

struct HitCase {
    std::string name;
    // Where the hitting cube starts and how fast it goes, towards a sleeping cube on the floor at the origin.
    Vector3 from;
    Vector3 velocity;
    // How far the hit moves the sleeping cube at least.
    float pushedAtLeast;
};

void PrintTo(const HitCase& hit, std::ostream* out) { *out << hit.name; }

class SleepingCubeHitTest : public Testing::PhysicsFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(SleepingCubeHitTest, WakesMovesAndSleepsAgain) {
    MakeFloor();
    SceneObject& sleeper = MakeBox("Sleeper", {0.0f, 0.5f, 0.0f});
    Step(60 * 3);
    ASSERT_TRUE(BodyOf(sleeper).IsSleeping());
    const Vector3 restedAt = PositionOf(sleeper);

    SceneObject& hitter = MakeBox("Hitter", GetParam().from);
    BodyOf(hitter).SetVelocity(GetParam().velocity);
    bool woke = false;
    for (int step = 0; step < 60 && !woke; ++step) {
        Step();
        woke = !BodyOf(sleeper).IsSleeping();
    }
    EXPECT_TRUE(woke);
    Step(60 * 5);
    EXPECT_GE(Vector3::Distance(PositionOf(sleeper), restedAt), GetParam().pushedAtLeast);
    EXPECT_TRUE(BodyOf(sleeper).IsSleeping()) << "and it settled again";
    EXPECT_TRUE(BodyOf(hitter).IsSleeping());
}

INSTANTIATE_TEST_SUITE_P(Hits, SleepingCubeHitTest,
                         ::testing::Values(HitCase{"FromAbove", {0.3f, 6.0f, 0.0f}, {0.0f, -8.0f, 0.0f}, 0.0f},
                                           HitCase{"FromTheSide", {-4.0f, 0.5f, 0.0f}, {10.0f, 0.0f, 0.0f}, 1.0f}),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace Veltra
