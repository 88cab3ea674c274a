// Parts of a wall cut off from the floor: which fall, which hold on by a chain of
// standing cubes edge to edge, and how far a search reaches.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "destruction/WallSupport.h"

namespace Ferrox::Testing {
namespace {

// A wall drawn top row first: '#' a cube that stays, 'x' one knocked out, 'f' one that
// must fall once the 'x' cubes are gone, '.' no cube. Cubes are listed column by column
// from the left, each from the bottom, as the voxelizer lays them out.
struct Drawing {
    std::vector<Veltra::Vector3> places;
    std::vector<char> marks;

    explicit Drawing(const std::vector<std::string>& rows) {
        const int height = static_cast<int>(rows.size());
        const int width = static_cast<int>(rows.front().size());
        for (int column = 0; column < width; ++column)
            for (int row = 0; row < height; ++row) {
                const char mark = rows[static_cast<std::size_t>(height - 1 - row)][static_cast<std::size_t>(column)];
                if (mark == '.') continue;
                places.push_back({static_cast<float>(column), static_cast<float>(row), 0.0f});
                marks.push_back(mark);
            }
    }

    std::vector<std::size_t> Marked(char mark) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i] == mark) found.push_back(i);
        return found;
    }
};

struct CollapseCase {
    const char* name;
    std::vector<std::string> rows;
};

class WallSupportCollapseTest : public ::testing::TestWithParam<CollapseCase> {};

TEST_P(WallSupportCollapseTest, TheCutOffCubesFallAndTheRestStands) {
    const Drawing drawing(GetParam().rows);
    WallSupport support;
    ASSERT_TRUE(support.Build(drawing.places));
    for (const std::size_t index : drawing.Marked('x')) support.Remove(index);
    std::vector<std::size_t> fallen;
    support.Collect(fallen);
    std::sort(fallen.begin(), fallen.end());
    EXPECT_EQ(fallen, drawing.Marked('f'));
    for (const std::size_t index : drawing.Marked('#')) EXPECT_TRUE(support.IsStanding(index)) << index;
    for (const std::size_t index : drawing.Marked('f')) EXPECT_FALSE(support.IsStanding(index)) << index;
}

INSTANTIATE_TEST_SUITE_P(
    Walls, WallSupportCollapseTest,
    ::testing::Values(CollapseCase{"ABridgeCutAtOneEndHangsFromTheOther", {"######", "x....#", "#....#"}},
                      CollapseCase{"ABridgeCutAtBothEndsFalls", {"ffffff", "x....x", "#....#"}},
                      CollapseCase{"AWallOnOneColumnStands", {"###", "###", "x#x"}},
                      CollapseCase{"AWallFallsWhenItsOneColumnGoes", {"fff", "fff", ".x."}},
                      CollapseCase{"ACornerIsNoContact", {"f.", "x#"}},
                      CollapseCase{"ACubeOnAKnockedOutCubeFalls", {"f", "x", "#"}},
                      CollapseCase{"AMushroomCapFallsOverAMissingStem", {"fffff", "fffff", "..x..", "..#..", "#####"}},
                      CollapseCase{"AHeartsTopHoldsOnByItsOtherSide",
                                   {".##.##.", "#######", "###x###", ".#x.##.", "..###.."}},
                      CollapseCase{"TwoPartsCutOffByOneHitBothFall", {"f.f", "fxf", "x#x"}},
                      CollapseCase{"APartThePictureLeavesFloatingStaysUp", {"##.", "x..", "..#"}}),
    [](const ::testing::TestParamInfo<CollapseCase>& drawn) { return std::string(drawn.param.name); });

TEST(WallSupportTest, AFallenCubeKnockedOutAgainCutsNothingMore) {
    const Drawing drawing({"#", "#", "#"});
    WallSupport support;
    ASSERT_TRUE(support.Build(drawing.places));
    std::vector<std::size_t> fallen;
    support.Remove(0);
    support.Collect(fallen);
    EXPECT_EQ(fallen, (std::vector<std::size_t>{1, 2}));
    support.Remove(1);  // the fallen cube knocked out again: no new part
    support.Collect(fallen);
    EXPECT_EQ(fallen.size(), 2u);
}

TEST(WallSupportTest, ANewAttemptStandsEveryCubeAgain) {
    const Drawing drawing({"#", "#"});
    WallSupport support;
    ASSERT_TRUE(support.Build(drawing.places));
    std::vector<std::size_t> fallen;
    support.Remove(0);
    support.Collect(fallen);
    support.Reset();
    EXPECT_TRUE(support.IsStanding(0));
    EXPECT_TRUE(support.IsStanding(1));
    fallen.clear();
    support.Remove(0);
    support.Collect(fallen);
    EXPECT_EQ(fallen, (std::vector<std::size_t>{1}));
}

TEST(WallSupportTest, AHitHighInAWholeWallSearchesStraightDownNotTheWall) {
    std::vector<Veltra::Vector3> places;
    for (int column = 0; column < 64; ++column)
        for (int row = 0; row < 64; ++row)
            places.push_back({static_cast<float>(column), static_cast<float>(row), 0.0f});
    WallSupport support;
    ASSERT_TRUE(support.Build(places));
    support.Remove(32 * 64 + 60);
    std::vector<std::size_t> fallen;
    support.Collect(fallen);
    EXPECT_TRUE(fallen.empty());
    // Four neighbours, each at most its height above the floor.
    EXPECT_LE(support.LastVisited(), 4u * 64u);
}

TEST(WallSupportTest, CubesOffTheUnitGridOrSharingACellBuildNoSupport) {
    WallSupport support;
    EXPECT_FALSE(support.Build({{0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}}));
    EXPECT_FALSE(support.Build({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}));
    std::vector<std::size_t> fallen;
    support.Remove(0);
    support.Collect(fallen);
    EXPECT_TRUE(fallen.empty());
}

}  // namespace
}  // namespace Ferrox::Testing
