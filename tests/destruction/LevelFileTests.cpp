// The level file's members around the wall: what a file that leaves them out gets, what
// a file that gives them reads, and the reason a broken one is refused with.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "destruction/LevelFile.h"

namespace Ferrox {
namespace {

using ObjectPool::PooledObjectType;

// Goes into every file text of these tests, right after the opening brace. It carries no comma, so
// whatever follows it has to bring one.
const std::string Wall = R"("wall": {"image": "levels/heart"})";

// Reads a level file made of the wall and the given members. The members must start with a comma,
// or be empty: "" gives {"wall": {"image": "levels/heart"}}. A refused text fails the test with
// the parser's reason, and the caller gets a default LevelFile so that its own checks still have
// something to look at.
LevelFile Read(const std::string& members) {
    std::string error;
    const std::optional<LevelFile> file = LevelFile::FromText("{" + Wall + members + "}", error);
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function that returns
    // a LevelFile cannot do.
    EXPECT_TRUE(file.has_value()) << error;
    return file.value_or(LevelFile{});
}

// The file holds nothing but its wall, so each value below comes from the reader's defaults. A
// change to a default changes every level that leaves the member out, and shows here first.
TEST(LevelFileTest, AFileThatLeavesTheStageOutGetsSoundDefaults) {
    const LevelFile file = Read("");

    EXPECT_FLOAT_EQ(file.endByAmmoDelay, 2.0f);
    EXPECT_EQ(file.cubeCost, 1);
    EXPECT_TRUE(file.holes.empty());
    // The two points stay empty instead of getting coordinates, because their defaults follow from
    // the wall's size. LevelStage works them out once the cubes stand.
    EXPECT_FALSE(file.spawnPoint.has_value()) << "the stage puts it left of the wall";
    EXPECT_FALSE(file.crosshair.has_value()) << "the stage puts it on the wall's centre";
    EXPECT_TRUE(file.cameraTargets.empty());
    EXPECT_EQ(file.floor.color, "8C8780");
    EXPECT_FLOAT_EQ(file.floor.margin, 20.0f);
    EXPECT_FLOAT_EQ(file.floor.depth, 40.0f);
    EXPECT_FALSE(file.isTutorial);
}

// The hole gives one coordinate of one member. Both levels of defaults apply: y and z of the
// position become 0, and each member not named takes the hole's default.
TEST(LevelFileTest, AHoleLeavingOutItsSettingsGetsTheHolesDefaults) {
    const LevelFile file = Read(R"(, "holes": [{"position": {"x": 12}}])");

    ASSERT_EQ(file.holes.size(), 1u);
    const LevelHole& hole = file.holes[0];
    EXPECT_EQ(hole.position, (LevelVector{12.0f, 0.0f, 0.0f}));
    EXPECT_EQ(hole.size, (LevelVector{4.0f, 0.0f, 6.0f}));
    EXPECT_EQ(hole.moneyObjectType, PooledObjectType::Money);
    EXPECT_EQ(hole.moneyPopupType, PooledObjectType::MoneyIncomeText);
    EXPECT_EQ(hole.maxMoneyObjects, 20);
    EXPECT_FLOAT_EQ(hole.popScale, 5.0f);
    EXPECT_FLOAT_EQ(hole.popupDuration, 1.6f);
    EXPECT_FLOAT_EQ(hole.randomScale, 0.2f);
    EXPECT_FLOAT_EQ(hole.randomPopupOffset, 8.0f);
}

// The values are chosen to differ from the defaults where that can tell something: the delay is
// 3.5 against 2, the cube cost 4 against 1 and the hole's maxMoneyObjects 8 against 20. A member
// the reader skipped would show up as its default.
TEST(LevelFileTest, EveryStageMemberIsRead) {
    const LevelFile file = Read(R"(,
        "endByAmmoDelay": 3.5, "cubeCost": 4, "isTutorial": true,
        "holes": [{"position": {"x": -3, "z": 1}, "size": {"x": 5, "z": 7}, "moneyObjectType": "Money",
                   "maxMoneyObjects": 8, "moneyPopupType": 18, "popScale": 3, "popupDuration": 0.8,
                   "randomScale": 0.1, "randomPopupOffset": 1.5}],
        "spawnPoint": {"x": -30, "y": 1},
        "crosshair": {"x": 2, "y": 9},
        "cameraTargets": [{"position": {"x": 1, "y": 2, "z": 3}, "weight": 0.5, "radius": 6}],
        "floor": {"color": "445566", "margin": 10, "depth": 30})");

    EXPECT_FLOAT_EQ(file.endByAmmoDelay, 3.5f);
    EXPECT_EQ(file.cubeCost, 4);
    EXPECT_TRUE(file.isTutorial);
    ASSERT_EQ(file.holes.size(), 1u);
    EXPECT_EQ(file.holes[0].position, (LevelVector{-3.0f, 0.0f, 1.0f}));
    EXPECT_EQ(file.holes[0].size, (LevelVector{5.0f, 0.0f, 7.0f}));
    EXPECT_EQ(file.holes[0].maxMoneyObjects, 8);
    // A pooled kind can be written as a name, like "Money" above, or as its number: 18 reads as
    // MoneyIncomeText.
    EXPECT_EQ(file.holes[0].moneyPopupType, PooledObjectType::MoneyIncomeText);
    EXPECT_FLOAT_EQ(file.holes[0].popScale, 3.0f);
    EXPECT_FLOAT_EQ(file.holes[0].popupDuration, 0.8f);
    EXPECT_FLOAT_EQ(file.holes[0].randomScale, 0.1f);
    EXPECT_FLOAT_EQ(file.holes[0].randomPopupOffset, 1.5f);
    // Comparing the optional with a plain point also checks that it is set, since an empty
    // optional equals no value. The z left out of the text reads as 0.
    EXPECT_EQ(file.spawnPoint, (LevelVector{-30.0f, 1.0f, 0.0f}));
    EXPECT_EQ(file.crosshair, (LevelVector{2.0f, 9.0f, 0.0f}));
    ASSERT_EQ(file.cameraTargets.size(), 1u);
    EXPECT_EQ(file.cameraTargets[0].position, (LevelVector{1.0f, 2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(file.cameraTargets[0].weight, 0.5f);
    EXPECT_FLOAT_EQ(file.cameraTargets[0].radius, 6.0f);
    EXPECT_EQ(file.floor.color, "445566");
    EXPECT_FLOAT_EQ(file.floor.margin, 10.0f);
    EXPECT_FLOAT_EQ(file.floor.depth, 30.0f);
}

// Writing null means the same as leaving the member out. It must not become a point at the origin,
// which the stage would take as the designer's choice.
TEST(LevelFileTest, ANullPointIsLeftToTheStage) {
    const LevelFile file = Read(R"(, "spawnPoint": null, "crosshair": null)");

    EXPECT_FALSE(file.spawnPoint.has_value());
    EXPECT_FALSE(file.crosshair.has_value());
}

// One file with one thing wrong in it. Unlike the argument of Read, members has no leading comma,
// as the test adds it; reason is the start of the error, not necessarily the whole of it.
struct BrokenMemberCase {
    const char* name;
    std::string members;
    std::string reason;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in its output
    // instead of the raw bytes of the struct.
    friend void PrintTo(const BrokenMemberCase& c, std::ostream* out) { *out << c.name; }
};

class LevelFileBrokenMemberTest : public ::testing::TestWithParam<BrokenMemberCase> {};

// Each case must both be refused and say why. For NegativeCost the text is {"wall": {"image":
// "levels/heart"}, "cubeCost": -2}, and the error has to begin with the member's name.
TEST_P(LevelFileBrokenMemberTest, IsRefusedWithAReasonNamingTheMember) {
    std::string error;

    EXPECT_FALSE(LevelFile::FromText("{" + Wall + ", " + GetParam().members + "}", error).has_value());

    // Matching only the start lets a case leave the tail open, as UnknownMoneyKind does: it pins
    // the path holes[0].moneyObjectType and not the words after it.
    EXPECT_THAT(error, ::testing::StartsWith(GetParam().reason));
}

// Two sorts of refusal: a value of the wrong JSON type ("expected a number") and a value of the
// right type out of its range ("must be ..., not ..."). List entries are counted from 0: in
// HoleTooNarrow the first hole is {} and passes on its defaults, so the error names holes[1].
// Several limits are exclusive, and the cases sit right on them: a size of 1, a popupDuration of
// 0, a randomScale of 1 and a floor depth of 0 are all refused.
INSTANTIATE_TEST_SUITE_P(
    Members, LevelFileBrokenMemberTest,
    ::testing::Values(
        BrokenMemberCase{"DelayNotANumber", R"("endByAmmoDelay": "soon")", "endByAmmoDelay: expected a number"},
        BrokenMemberCase{"NegativeDelay", R"("endByAmmoDelay": -1)",
                         "endByAmmoDelay must be 0 or more seconds, not -1"},
        BrokenMemberCase{"CostNotWhole", R"("cubeCost": 1.5)", "cubeCost: expected an integer"},
        BrokenMemberCase{"NegativeCost", R"("cubeCost": -2)", "cubeCost must be 0 or more, not -2"},
        BrokenMemberCase{"TutorialNotABoolean", R"("isTutorial": 1)", "isTutorial: expected a boolean"},
        BrokenMemberCase{"HolesNotAList", R"("holes": {"position": {"x": 1}})", "holes: expected an array"},
        BrokenMemberCase{"HolePositionNotAPoint", R"("holes": [{"position": 4}])",
                         "holes[0].position: expected an object"},
        BrokenMemberCase{"HoleSizeNotANumber", R"("holes": [{"size": {"x": "wide"}}])",
                         "holes[0].size.x: expected a number"},
        BrokenMemberCase{"HoleTooNarrow", R"("holes": [{}, {"size": {"x": 1, "z": 6}}])",
                         "holes[1].size.x must be above 1 so that a cube falls through, not 1"},
        BrokenMemberCase{"HoleTooShallow", R"("holes": [{"size": {"x": 4, "z": 0.5}}])",
                         "holes[0].size.z must be above 1 so that a cube falls through, not 0.5"},
        BrokenMemberCase{"UnknownMoneyKind", R"("holes": [{"moneyObjectType": "Gold"}])", "holes[0].moneyObjectType: "},
        BrokenMemberCase{"NegativeMoneyCount", R"("holes": [{"maxMoneyObjects": -1}])",
                         "holes[0].maxMoneyObjects must be 0 or more, not -1"},
        BrokenMemberCase{"PopupOverAtOnce", R"("holes": [{"popupDuration": 0}])",
                         "holes[0].popupDuration must be above 0 seconds, not 0"},
        BrokenMemberCase{"PopupScaleCouldVanish", R"("holes": [{"randomScale": 1}])",
                         "holes[0].randomScale must be from 0 up to (not including) 1, not 1"},
        BrokenMemberCase{"NegativePopupOffset", R"("holes": [{"randomPopupOffset": -2}])",
                         "holes[0].randomPopupOffset must be 0 or more, not -2"},
        BrokenMemberCase{"SpawnPointNotAPoint", R"("spawnPoint": [1, 2])", "spawnPoint: expected an object"},
        BrokenMemberCase{"CrosshairNotANumber", R"("crosshair": {"y": true})", "crosshair: y: expected a number"},
        BrokenMemberCase{"CameraTargetsNotAList", R"("cameraTargets": 3)", "cameraTargets: expected an array"},
        BrokenMemberCase{"NegativeCameraWeight", R"("cameraTargets": [{"weight": -1}])",
                         "cameraTargets[0].weight must be 0 or more, not -1"},
        BrokenMemberCase{"NegativeCameraRadius", R"("cameraTargets": [{"radius": -0.5}])",
                         "cameraTargets[0].radius must be 0 or more, not -0.5"},
        BrokenMemberCase{"FloorNotAnObject", R"("floor": "stone")", "floor: expected an object"},
        BrokenMemberCase{"FloorColourMalformed", R"("floor": {"color": "grey"})",
                         "floor.color: \"grey\" is not a colour"},
        BrokenMemberCase{"NegativeFloorMargin", R"("floor": {"margin": -1})", "floor.margin must be 0 or more, not -1"},
        BrokenMemberCase{"FlatFloor", R"("floor": {"depth": 0})", "floor.depth must be above 0, not 0"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox
