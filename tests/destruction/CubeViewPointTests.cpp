// The view marker: it follows the rightmost and highest knocked-loose cubes, never
// moving back left or down, and goes home on reset.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "destruction/CubeViewPoint.h"
#include "destruction/WallFixture.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Vector3;

// One sequence of falling cubes. The number of positions also sets the width of the wall, one cube
// for each.
struct MarkerCase {
    const char* name;
    // Where the cubes are when they are knocked loose, in order.
    std::vector<Vector3> cubes;
    // For x and y, the largest value among the start and all the cubes; z is the start's.
    Vector3 expected;
};

class CubeViewPointTest : public WallFixture, public ::testing::WithParamInterface<MarkerCase> {
protected:
    // No cube in these tests has a z of -7, so a marker that took over a cube's depth would be
    // noticed.
    static constexpr Vector3 Start{2.0f, 3.0f, -7.0f};

    // GoogleTest sets the parameter before it constructs the fixture, which is why GetParam can be
    // used this early.
    CubeViewPointTest() : wall(MakePlayedWall(static_cast<int>(GetParam().cubes.size()), 1, 100)) {
        Veltra::SceneObject& marker = MainScene().CreateObject("Marker");
        // Must come before Setup, since the place where the marker stands at that point is the
        // home that ResetData is expected to restore.
        marker.GetTransform().SetPosition(Start);
        viewPoint = &MainScene().CreateObject("ViewPoint").AddComponent<CubeViewPoint>();
        viewPoint->cubePoint = marker;
        viewPoint->Setup(wall);
    }

    Vector3 Marker() const { return viewPoint->cubePoint->GetTransform().Position(); }

    void KnockLooseAt(std::size_t index, const Vector3& position) {
        Cube& cube = CubeAt(wall, index);
        // The cube is moved first because its position counts at the moment it is knocked loose.
        // No physics step runs in between, so the marker can be compared exactly.
        cube.CachedTransform().SetPosition(position);
        KnockLoose(cube);
    }

    DestructionController& wall;
    CubeViewPoint* viewPoint = nullptr;
};

TEST_P(CubeViewPointTest, TheMarkerOnlyMovesRightOrUpAndKeepsItsZ) {
    for (std::size_t i = 0; i < GetParam().cubes.size(); ++i) {
        KnockLooseAt(i, GetParam().cubes[i]);
        // Checked after each cube, as a marker that dropped back and later recovered would pass
        // the final comparison.
        EXPECT_GE(Marker().x, Start.x);
        EXPECT_GE(Marker().y, Start.y);
    }

    EXPECT_EQ(Marker(), GetParam().expected);
    EXPECT_EQ(viewPoint->CurrentPointPosition(), GetParam().expected);
}

TEST_P(CubeViewPointTest, ResetDataSendsTheMarkerBackToItsStart) {
    for (std::size_t i = 0; i < GetParam().cubes.size(); ++i) KnockLooseAt(i, GetParam().cubes[i]);

    viewPoint->ResetData();

    EXPECT_EQ(Marker(), Start);
    EXPECT_EQ(viewPoint->CurrentPointPosition(), Start);
    // Only the view point was reset, so the wall reports this cube for the second time. From (2,
    // 3) it offers x = 3 and y = 2, giving (3, 3). A peak kept from before, such as the 9 of
    // NeverBack, would show here.
    KnockLooseAt(0, {Start.x + 1.0f, Start.y - 1.0f, 5.0f});
    EXPECT_EQ(Marker(), (Vector3{Start.x + 1.0f, Start.y, Start.z})) << "it starts over from the start";
}

// The axes are tracked apart: in RightThenUp the first cube gives x = 5 and the second y = 6, so
// the marker ends at (5, 6), where no cube has been.
INSTANTIATE_TEST_SUITE_P(
    Sequences, CubeViewPointTest,
    ::testing::Values(
        MarkerCase{"LeftAndBelow", {{0.0f, 0.0f, 0.0f}}, {2.0f, 3.0f, -7.0f}},
        MarkerCase{"RightOnly", {{5.0f, 1.0f, 9.0f}}, {5.0f, 3.0f, -7.0f}},
        MarkerCase{"UpOnly", {{1.0f, 8.0f, 0.0f}}, {2.0f, 8.0f, -7.0f}},
        MarkerCase{"RightThenUp", {{5.0f, 1.0f, 0.0f}, {4.0f, 6.0f, 0.0f}}, {5.0f, 6.0f, -7.0f}},
        MarkerCase{"NeverBack", {{9.0f, 9.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, {8.0f, 2.0f, 0.0f}}, {9.0f, 9.0f, -7.0f}},
        MarkerCase{"Equal", {{2.0f, 3.0f, 4.0f}}, {2.0f, 3.0f, -7.0f}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
