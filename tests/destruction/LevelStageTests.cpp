// What a level has around its wall: a floor under it with openings over the holes, the
// holes' pits and triggers, a spawn point to its left, the crosshair's start and the
// camera's targets; where exactly, for walls of known size.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "destruction/CameraTargetPoint.h"
#include "destruction/FloorPieces.h"
#include "destruction/HoleFixture.h"
#include "destruction/LevelFile.h"
#include "destruction/LevelStage.h"
#include "destruction/LevelWall.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Vector3;

// ---------------------------------------------------------------- cutting the floor

struct CutCase {
    const char* name;
    // Each rectangle lists its range across the floor first, then its range in depth: {4, 6, -1,
    // 1} spans 4 to 6 across and -1 to 1 deep.
    std::vector<FloorPieces::Rect> openings;
    std::vector<FloorPieces::Rect> pieces;

    friend void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }
};

class FloorPiecesTest : public ::testing::TestWithParam<CutCase> {};

// The comparison is exact and minds the order: pieces come from left to right and, within a strip,
// from the lowest depth up. All numbers here are whole, so no rounding can disturb it.
TEST_P(FloorPiecesTest, TheFloorLessItsOpeningsIsCutIntoFewBoxes) {
    const FloorPieces::Rect floor{0.0f, 10.0f, -5.0f, 5.0f};

    EXPECT_EQ(FloorPieces::Cut(floor, GetParam().openings), GetParam().pieces);
}

// The expected pieces are strips between the openings' left and right edges, with the covered
// depth taken out of each strip. In Overlapping the edges 2, 4, 5 and 6 make three cut strips;
// from 4 to 5 the openings -1 to 1 and -2 to 0 join into -2 to 1, which leaves -5 to -2 and 1 to
// 5. In PastTheEdges the opening is clipped to the floor: it runs from 8 past the right edge at 10
// and over the whole depth, so only 0 to 8 remains.
INSTANTIATE_TEST_SUITE_P(
    Floors, FloorPiecesTest,
    ::testing::Values(
        CutCase{"NoOpenings", {}, {{0, 10, -5, 5}}},
        CutCase{"AcrossTheWholeDepth", {{4, 6, -5, 5}}, {{0, 4, -5, 5}, {6, 10, -5, 5}}},
        CutCase{"InTheMiddle", {{4, 6, -1, 1}}, {{0, 4, -5, 5}, {4, 6, -5, -1}, {4, 6, 1, 5}, {6, 10, -5, 5}}},
        CutCase{"PastTheEdges", {{8, 12, -7, 7}}, {{0, 8, -5, 5}}},
        CutCase{"Overlapping",
                {{2, 5, -1, 1}, {4, 6, -2, 0}},
                {{0, 2, -5, 5},
                 {2, 4, -5, -1},
                 {2, 4, 1, 5},
                 {4, 5, -5, -2},
                 {4, 5, 1, 5},
                 {5, 6, -5, -2},
                 {5, 6, 0, 5},
                 {6, 10, -5, 5}}},
        CutCase{"TwoApart", {{1, 2, -5, 5}, {7, 8, -5, 5}}, {{0, 1, -5, 5}, {2, 7, -5, 5}, {8, 10, -5, 5}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---------------------------------------------------------------- a wall of known size

// A wall of columns x rows unit cubes, cube (c, r) at (c, r, 0) from its root, and the
// stage it gets from a file without a stage. The floor reaches 20 beyond the cubes' faces
// left and right and is 40 deep; the spawn point stands 12 left of the wall's left face, on
// the floor.
struct StageCase {
    const char* name;
    Vector3 rootPosition;
    int columns;
    int rows;
    // The centre of the floor's single box, not of its surface. The box is 1 thick and its top
    // meets the wall's lowest face, so the centre lies 0.5 below that face.
    Vector3 floorCentre;
    Vector3 floorScale;
    Vector3 spawnPoint;
    Vector3 crosshair;

    friend void PrintTo(const StageCase& stage, std::ostream* out) { *out << stage.name; }
};

// Builds a stage around a wall of plain objects and looks into it by root name and by ray. It
// extends HoleFixture for the player's money and the played wall that the last test needs.
class StageFixture : public HoleFixture {
protected:
    // Puts the wall's root and its cubes into the main scene and has LevelStage build around them.
    // The cubes are bare objects without colliders: their positions are what the stage measures,
    // and rays pass through them. Without a file argument the stage gets the defaults of an empty
    // LevelFile.
    Veltra::Scene& BuildStage(const Vector3& rootPosition, int columns, int rows, const LevelFile& file = {}) {
        Veltra::Scene& scene = MainScene();
        Veltra::SceneObject& root = scene.CreateObject(LevelWall::RootName);
        root.GetTransform().SetPosition(rootPosition);
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) {
                Veltra::SceneObject& cube = GetWorld().CreateObject("Cube", &root);
                cube.GetTransform().SetLocalPosition({static_cast<float>(c), static_cast<float>(r), 0.0f});
            }
        // Comes last, since the stage is laid out by the cubes that already hang under the root.
        LevelStage::Build(scene, root, file);
        return scene;
    }

    const Veltra::SceneObject& Root(const Veltra::Scene& scene, const char* name) {
        const Veltra::SceneObject* object = scene.FindRoot(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    // What a ray straight down from high above (x, z) meets first, ignoring the triggers.
    std::optional<Veltra::RaycastHit> Down(float x, float z) {
        // The ray runs from y = 50 to y = -50, deep enough for the pits' bottoms. The mask ~0 has
        // every layer bit set, so a hit does not depend on the layer a piece is on.
        return GetEngine().GetPhysics().Raycast({x, 50.0f, z}, {0.0f, -1.0f, 0.0f}, 100.0f, ~0);
    }
};

class LevelStageOfAWallTest : public StageFixture, public ::testing::WithParamInterface<StageCase> {};

// Only the wall's place and size vary between the cases; the file is the default one, so each
// expected position comes from the measurements alone.
TEST_P(LevelStageOfAWallTest, TheFloorThePointsAndTheTargetsStandWhereTheWallsSizeSays) {
    const StageCase& c = GetParam();
    const Veltra::Scene& scene = BuildStage(c.rootPosition, c.columns, c.rows);

    const Veltra::SceneObject& floor = Root(scene, LevelStage::FloorName);
    ASSERT_EQ(floor.ChildCount(), 1u) << "no holes, one box";
    EXPECT_EQ(floor.GetChild(0).GetTransform().Position(), c.floorCentre);
    EXPECT_EQ(floor.GetChild(0).GetTransform().LocalScale(), c.floorScale);
    EXPECT_NE(floor.GetChild(0).GetComponent<Veltra::BoxCollider>(), nullptr);
    EXPECT_NE(floor.GetChild(0).GetComponent<Veltra::MeshRenderer>(), nullptr);
    const Veltra::SceneObject& spawn = Root(scene, LevelStage::SpawnPointName);
    EXPECT_EQ(spawn.GetTransform().Position(), c.spawnPoint);
    EXPECT_EQ(spawn.GetTransform().Rotation(), Veltra::Quaternion::Identity());
    EXPECT_EQ(Root(scene, LevelStage::CrosshairPointName).GetTransform().Position(), c.crosshair);
    EXPECT_EQ(Root(scene, LevelStage::CameraTargetsName).ChildCount(), 4u)
        << "the wall's two corners, the mecha and the middle of them";
    // The root for the holes is there even when the level has none; it is just empty.
    EXPECT_EQ(Root(scene, LevelStage::HolesName).ChildCount(), 0u);
}

// How the first case's numbers come about: the faces run from x = 1.5 to 6.5, and 20 more on each
// side gives a floor 45 wide centred on x = 4. The bottom at y = 0.5 puts the box's centre at y =
// 0. The spawn point is at 1.5 - 12 = -10.5, on the floor's top at 0.5, and the crosshair is the
// middle of the cube centres, (4, 2).
INSTANTIATE_TEST_SUITE_P(Walls, LevelStageOfAWallTest,
                         ::testing::Values(
                             // Centres from x = 2 to 6 and y = 1 up: faces from x = 1.5 to 6.5, bottom at y = 0.5.
                             StageCase{"FiveByThreeAwayFromTheOrigin",
                                       {2.0f, 1.0f, 0.0f},
                                       5,
                                       3,
                                       {4.0f, 0.0f, 0.0f},
                                       {45.0f, 1.0f, 40.0f},
                                       {-10.5f, 0.5f, 0.0f},
                                       {4.0f, 2.0f, 0.0f}},
                             StageCase{"OneCubeLeftOfTheOrigin",
                                       {-3.0f, 0.0f, 0.0f},
                                       1,
                                       1,
                                       {-3.0f, -1.0f, 0.0f},
                                       {41.0f, 1.0f, 40.0f},
                                       {-15.5f, -0.5f, 0.0f},
                                       {-3.0f, 0.0f, 0.0f}},
                             // Nothing to measure: the stage is laid out as for one cube at the origin.
                             StageCase{"NoCubes",
                                       {5.0f, 5.0f, 0.0f},
                                       0,
                                       0,
                                       {0.0f, -1.0f, 0.0f},
                                       {41.0f, 1.0f, 40.0f},
                                       {-12.5f, -0.5f, 0.0f},
                                       {0.0f, 0.0f, 0.0f}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---------------------------------------------------------------- from a level file

LevelFile FileWithHoles() {
    // A file that sets the stage's members itself, with values the defaults would not give. The
    // right hole opens the floor from x = 12 to 16; the far one keeps the default size of 4 by 6
    // and opens it from x = 38 to 42 and z = -1 to 5.
    LevelFile file;
    file.cubeCost = 3;
    LevelHole right;
    right.position = {14.0f, 0.0f, 0.0f};
    right.size = {4.0f, 0.0f, 6.0f};
    // Not the default of 20, so that finding 7 on the built hole proves its settings came from the
    // file.
    right.maxMoneyObjects = 7;
    LevelHole far;
    far.position = {40.0f, 0.0f, 2.0f};
    file.holes = {right, far};
    file.spawnPoint = LevelVector{-20.0f, 0.0f, 0.0f};
    file.crosshair = LevelVector{3.0f, 4.0f, 0.0f};
    file.cameraTargets = {LevelCameraTarget{{1.0f, 2.0f, 3.0f}, 0.5f, 7.0f}};
    file.floor.color = "102030";
    return file;
}

class LevelStageFromAFileTest : public StageFixture {};

// Probes the floor with rays instead of counting its boxes, so the test holds however the floor is
// cut up.
TEST_F(LevelStageFromAFileTest, EachHoleIsAnOpeningInTheFloorWithItsPitBelow) {
    const LevelFile file = FileWithHoles();
    // With the root at y = 0.5 the lowest cubes' faces, and so the floor's top, lie at y = 0. The
    // heights below rely on that.
    const Veltra::Scene& scene = BuildStage({0.0f, 0.5f, 0.0f}, 8, 8, file);
    Step();

    for (const LevelHole& hole : file.holes) {
        const auto hit = Down(hole.position.x, hole.position.z);
        ASSERT_TRUE(hit) << "the pit has a bottom";
        // A hit deeper than the floor's thickness is below its underside, so it can only be the
        // pit and not a piece of floor left over the hole.
        EXPECT_LT(hit->point.y, -LevelStage::FloorThickness) << "nothing of the floor over hole " << hole.position.x;
        // A point 0.1 inside the opening's right edge: 15.9 for the first hole and 41.9 for the
        // far one.
        const auto edge = Down(hole.position.x + hole.size.x * 0.5f - 0.1f, hole.position.z);
        ASSERT_TRUE(edge);
        EXPECT_LT(edge->point.y, -LevelStage::FloorThickness) << "the opening is as wide as the hole";
    }
    // The floor reaches 4 beyond the spawn point at -20 and the far hole's right edge at 42.
    for (float x : {-23.0f, 0.0f, 11.0f, 17.0f, 43.0f}) {
        // The margin alone would end the floor at x = -20.5 and 27.5, so -23 and 43 are floor only
        // because it stretches to the spawn point and the far hole. 11 and 17 lie just outside the
        // first opening, on either side of it.
        const auto hit = Down(x, 0.0f);
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f) << "floor at x = " << x;
        EXPECT_EQ(hit->sceneObject->Name(), LevelStage::FloorPieceName);
    }
    const Veltra::SceneObject& holes = Root(scene, LevelStage::HolesName);
    ASSERT_EQ(holes.ChildCount(), 2u);
    // Holes are built in the file's order, so child 0 is the one with 7 money objects.
    const auto* first = holes.GetChild(0).GetComponent<CubeHole>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Settings().maxMoneyObjects, 7);
    EXPECT_EQ(holes.GetComponent<CubeHoleManager>()->cubeCost, 3);
    EXPECT_EQ(Root(scene, LevelStage::SpawnPointName).GetTransform().Position(), (Vector3{-20.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Root(scene, LevelStage::CrosshairPointName).GetTransform().Position(), (Vector3{3.0f, 4.0f, 0.0f}));
    const Veltra::SceneObject& targets = Root(scene, LevelStage::CameraTargetsName);
    ASSERT_EQ(targets.ChildCount(), 1u);
    EXPECT_EQ(targets.GetChild(0).GetTransform().Position(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(targets.GetChild(0).GetComponent<CameraTargetPoint>()->radius, 7.0f);
}

// The whole way of a cube with real physics: it drops through the opening, meets the hole's
// trigger, goes inactive and pays the file's cubeCost of 3 on top of StartMoney. Nothing calls the
// trigger by hand, as HoleFixture's Swallow would.
TEST_F(LevelStageFromAFileTest, AKnockedOutCubeFallsThroughTheOpeningIntoTheHoleAndPays) {
    const Veltra::Scene& scene = BuildStage({0.0f, 0.5f, 0.0f}, 1, 1, FileWithHoles());
    auto* manager = Root(scene, LevelStage::HolesName).GetComponent<CubeHoleManager>();
    manager->Setup();
    // The stage's own cube is a bare object that cannot be knocked out, so a played wall of one
    // cube supplies the one that falls.
    DestructionController& wall = MakePlayedWall(1, 1);
    Cube& cube = CubeAt(wall, 0);
    // Right above the middle of the first hole and 3 above the floor, so that it can fall straight
    // through without touching an edge.
    cube.CachedTransform().SetPosition({14.0f, 3.0f, 0.0f});
    Step();

    KnockLoose(cube);
    // Stops as soon as the cube goes inactive and gives up after 180 frames, so a cube that got
    // stuck fails the check below instead of hanging the test.
    for (int frame = 0; frame < 180 && cube.GetSceneObject().ActiveSelf(); ++frame) Step();

    EXPECT_FALSE(cube.GetSceneObject().ActiveSelf()) << "swallowed, at y = " << cube.CachedTransform().Position().y;
    EXPECT_EQ(playerDb->moneyAmount.Value(), StartMoney + 3);
    const Veltra::Handle<Money> money = manager->Holes().front()->MoneyObjects().front();
    // Time for the money to fall and settle. Were the pit without a solid bottom, it would by now
    // be far below the limit, which allows 0.5 under the bottom's surface.
    Step(150);
    EXPECT_GT(money->GetTransform().Position().y, -LevelStage::FloorThickness - LevelStage::PitDepth - 0.5f)
        << "the money lies on the pit's bottom";
}

}  // namespace
}  // namespace Ferrox::Testing
