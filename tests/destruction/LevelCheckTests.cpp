// What `ferrox level check` finds in a level: each finding on a small wall of its own.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "destruction/LevelCheck.h"
#include "platform/system/Resources.h"

namespace Ferrox::Testing {
namespace {

using Kind = LevelFinding::Kind;

// An 8-wide, 3-high wall (x -4 to 3 at the cube centres) whose picture's bottom row is
// clear: its lowest cubes are the second row's, at columns 2 to 5 (x -2 to 1).
LevelWallData SmallWall() {
    const Veltra::Color32 clear{0, 0, 0, 0};
    const Veltra::Color32 red{200, 40, 40, 255};
    std::vector<Veltra::Color32> pixels(8 * 3, clear);
    for (int column = 2; column < 6; ++column) pixels[static_cast<std::size_t>(column + 8)] = red;
    for (int column = 0; column < 8; ++column) pixels[static_cast<std::size_t>(column + 16)] = red;
    LevelWallData data;
    data.file.name = "Small";
    data.file.wall.excludeAlpha = true;
    data.image = std::make_shared<const Veltra::Texture2D>(Veltra::Texture2D::FromPixels(8, 3, std::move(pixels)));
    return data;
}

LevelHole HoleAt(float x, float z = 0.0f, float width = 4.0f, float depth = 6.0f) {
    LevelHole hole;
    hole.position = {x, 0.0f, z};
    hole.size = {width, 0.0f, depth};
    return hole;
}

struct PlacementCase {
    const char* name;
    LevelHole hole;
    std::optional<LevelVector> spawnPoint;
    // Empty: no finding.
    std::string finding;
    Kind kind = Kind::Error;
};

class LevelPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(LevelPlacementTest, FindsWhatIsWrongWithAHolesPlace) {
    LevelWallData data = SmallWall();
    data.file.holes = {GetParam().hole};
    data.file.spawnPoint = GetParam().spawnPoint;
    const std::vector<LevelFinding> findings = LevelCheck::CheckPlacement(data);
    if (GetParam().finding.empty()) {
        EXPECT_THAT(findings, testing::IsEmpty());
        return;
    }
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, GetParam().kind);
    EXPECT_THAT(findings[0].text, testing::HasSubstr(GetParam().finding));
}

INSTANTIATE_TEST_SUITE_P(
    Holes, LevelPlacementTest,
    testing::Values(
        PlacementCase{"RightOfTheWall", HoleAt(8.0f), std::nullopt, ""},
        // The lowest cubes are the second row's: a hole under the clear bottom row's ends is
        // beside them, one under their middle is not.
        PlacementCase{"UnderTheClearBottomRowBesideTheLowestCubes", HoleAt(-4.5f, 0.0f, 2.0f), std::nullopt, ""},
        PlacementCase{"UnderTheLowestCubes", HoleAt(0.0f), std::nullopt, "holes[0] at x = 0 lies under the wall's lowest cubes"},
        PlacementCase{"BehindTheWallsPlane", HoleAt(0.0f, 8.0f), std::nullopt, ""},
        PlacementCase{"UnderTheSpawnPoint", HoleAt(-20.0f), LevelVector{-20.0f, 0.0f, 0.0f},
                      "lies under the spawn point (x = -20)"},
        // Without a spawn point the mecha stands 12 left of the wall's left edge (x -4.5).
        PlacementCase{"UnderTheDefaultSpawnPoint", HoleAt(-16.5f), std::nullopt, "lies under the spawn point (x = -16.5)"},
        PlacementCase{"FarRight", HoleAt(200.0f), std::nullopt, "holes[0] at x = 200, z = 0 lies off the floor"},
        PlacementCase{"FarBack", HoleAt(8.0f, 60.0f), std::nullopt, "lies off the floor"},
        PlacementCase{"PastTheMargin", HoleAt(25.0f), std::nullopt, "reaches past the floor's margin", Kind::Warning}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A level file whose text the game refuses is one error with the game's reason.
TEST(LevelCheckTest, AFileTheGameRefusesIsOneErrorWithItsReason) {
    const std::vector<LevelFinding> findings = LevelCheck::Check(R"({"name": "Cat"})", "levels/cat", nullptr);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, Kind::Error);
    EXPECT_THAT(findings[0].text, testing::HasSubstr("wall.image is missing"));
}

// The shipped first level checked as itself is fine; a copy of it under another file, by
// the same name, clashes with the list.
TEST(LevelCheckTest, ANameAnotherListedLevelHasIsAnError) {
    const std::optional<std::string> heart = Veltra::Resources::LoadText("levels/heart");
    ASSERT_TRUE(heart);
    const LevelList list{{{"Heart", "levels/heart"}, {"Mushroom", "levels/mushroom"}}};

    EXPECT_THAT(LevelCheck::Check(*heart, "levels/heart", &list), testing::IsEmpty());
    const std::vector<LevelFinding> findings = LevelCheck::Check(*heart, "levels/heart-copy", &list);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, Kind::Error);
    EXPECT_THAT(findings[0].text, testing::HasSubstr("the name \"Heart\" is already the name of \"levels/heart\""));
}

}  // namespace
}  // namespace Ferrox::Testing
