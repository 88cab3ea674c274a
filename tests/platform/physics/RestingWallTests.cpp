// A wall of standing cubes as the game sees it: cubes set up as a level's are
// (kinematic, rotating about Z only, children of one root), hit by ray casts,
// leaving the targetable layer, knocked loose, landed on, moved with their
// root and put back. Standing cubes rest outside Bullet's per-step lists; these
// are the things that must not notice.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "PhysicsFixture.h"
#include "platform/math/MathMatchers.h"

namespace Veltra {
namespace {

using Testing::BodyKind;
using ::testing::ElementsAre;
using Testing::IsNearVector;

// Builds a floor and a wall of 6 by 3 kinematic unit cubes under one root, steps once so that the
// cubes are standing in the simulation, and then disturbs one cube or the root in each test that
// changes the wall. Cubes are addressed by column and row through their names, and HomeOf gives
// the place where each belongs. The results are read back through rays masked to the wall's layer,
// through positions after stepping, and through the fixture's trigger journal. Several tests check
// the untouched neighbours as well as the cube that changed.
constexpr int RestingWallLayer = 8;
// The layer a cube is moved to when it should no longer be found by the default ray mask, which
// holds the wall's layer only.
constexpr int FallLayer = 9;
constexpr std::int32_t LayerBit(int layer) { return static_cast<std::int32_t>(1u << layer); }
// With unit cubes the wall spans x from 0 to 6, y from 0 to 3 and z from -0.5 to 0.5; the expected
// points below follow from these bounds.
constexpr int Columns = 6;
constexpr int Rows = 3;

class RestingWallTest : public Testing::PhysicsFixture {
protected:
    RestingWallTest() {
        MakeFloor();
        wall_ = &MainScene().CreateObject("Wall");
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column) MakeWallCube(column, row);
        // Puts the wall through one step before the test body runs, so tests start from standing
        // cubes and not from freshly added ones.
        Step();
    }

    // "Cube x,y", its centre at (x + 0.5, y + 0.5, 0): a unit cube standing on the floor.
    void MakeWallCube(int column, int row) {
        SceneObject& cube = MainScene().CreateObject(CubeName(column, row));
        cube.GetTransform().SetPosition(HomeOf(column, row));
        cube.SetParent(wall_);
        cube.SetLayer(RestingWallLayer);
        Rigidbody& body = cube.AddComponent<Rigidbody>();
        // Set before the collider is added, so the cube does not enter the simulation as a dynamic
        // body.
        body.SetKinematic(true);
        body.FreezeRotation(true, true, false);
        cube.AddComponent<BoxCollider>();
    }
    static std::string CubeName(int column, int row) {
        return "Cube " + std::to_string(column) + "," + std::to_string(row);
    }
    // For example, column 2 and row 1 give (2.5, 1.5, 0).
    static Vector3 HomeOf(int column, int row) {
        return {static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f, 0.0f};
    }
    // Looks the cube up among the root's children and dereferences the result, so the coordinates
    // must lie in the grid and the cube must still belong to the wall. A cube given another parent
    // has to be reached by other means.
    SceneObject& Cube(int column, int row) { return *wall_->Find(CubeName(column, row)); }

    // The default mask leaves out the floor and cubes on the fall layer, so a hit means a cube
    // that still counts as part of the wall.
    std::optional<RaycastHit> Ray(const Vector3& origin, const Vector3& direction,
                                  std::int32_t mask = LayerBit(RestingWallLayer)) {
        return Physics().Raycast(origin, direction, 100.0f, mask);
    }
    // Along the bottom row, from the left.
    std::optional<RaycastHit> AlongTheBottomRow(std::int32_t mask = LayerBit(RestingWallLayer)) {
        return Ray({-2.0f, 0.5f, 0.0f}, Vector3::Right(), mask);
    }
    static std::string NameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->sceneObject->Name() : "none"; }

    SceneObject* wall_ = nullptr;
};

struct WallRayCase {
    std::string name;
    Vector3 origin;
    Vector3 direction;
    std::int32_t mask;
    std::string expected;
    // Where the ray should meet the cube, and the face's outward normal. Both are left empty and
    // not compared when a miss is expected.
    Vector3 point;
    Vector3 normal;
};

void PrintTo(const WallRayCase& testCase, std::ostream* out) { *out << testCase.name; }

class RestingWallRayTest : public RestingWallTest, public ::testing::WithParamInterface<WallRayCase> {};

TEST_P(RestingWallRayTest, HitsTheClosestCubeInTheMaskWithItsFace) {
    const WallRayCase& ray = GetParam();
    const std::optional<RaycastHit> hit = Ray(ray.origin, ray.direction, ray.mask);
    ASSERT_EQ(NameOf(hit), ray.expected);
    // An expected miss has passed the name check by now and has no hit to look into.
    if (!hit) return;
    EXPECT_EQ(hit->collider.Get(), hit->sceneObject->GetComponent<BoxCollider>());
    EXPECT_EQ(hit->rigidbody, hit->sceneObject->GetComponent<Rigidbody>());
    EXPECT_THAT(hit->point, IsNearVector(ray.point, 1e-3f));
    EXPECT_THAT(hit->normal, IsNearVector(ray.normal, 1e-3f));
    // The distance is counted from the ray's origin: for the face-on case, from z = -5 to z =
    // -0.5, which is 4.5.
    EXPECT_NEAR(hit->distance, Vector3::Distance(ray.origin, ray.point), 1e-3f);
}

// The two rays down at x = 3.5 differ from the third only in their mask: the wall's layer stops at
// the top row, y = 3, layer 0 passes through three cubes to the floor at y = 0, and the fall layer
// finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestingWallRayTest,
    ::testing::Values(WallRayCase{"FaceOn",
                                  {2.5f, 1.5f, -5.0f},
                                  Vector3::Forward(),
                                  LayerBit(RestingWallLayer),
                                  "Cube 2,1",
                                  {2.5f, 1.5f, -0.5f},
                                  Vector3::Back()},
                      WallRayCase{"AlongTheTopRowFromTheRight",
                                  {10.0f, 2.5f, 0.0f},
                                  Vector3::Left(),
                                  LayerBit(RestingWallLayer),
                                  "Cube 5,2",
                                  {6.0f, 2.5f, 0.0f},
                                  Vector3::Right()},
                      WallRayCase{"DownOntoTheTop",
                                  {3.5f, 10.0f, 0.0f},
                                  Vector3::Down(),
                                  LayerBit(RestingWallLayer),
                                  "Cube 3,2",
                                  {3.5f, 3.0f, 0.0f},
                                  Vector3::Up()},
                      WallRayCase{"DownThroughTheWallToTheFloor",
                                  {3.5f, 10.0f, 0.0f},
                                  Vector3::Down(),
                                  LayerBit(0),
                                  "Floor",
                                  {3.5f, 0.0f, 0.0f},
                                  Vector3::Up()},
                      WallRayCase{
                          "FallLayerOnly", {3.5f, 10.0f, 0.0f}, Vector3::Down(), LayerBit(FallLayer), "none", {}, {}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(RestingWallTest, DoomedCubeLeavesTheTargetableLayerForTheVeryNextRay) {
    ASSERT_EQ(NameOf(AlongTheBottomRow()), "Cube 0,0");

    Cube(0, 0).SetLayer(FallLayer);
    EXPECT_EQ(NameOf(AlongTheBottomRow()), "Cube 1,0");
    // With both layers in the mask the cube is hit again, so it has only changed its layer and has
    // not left the simulation.
    EXPECT_EQ(NameOf(AlongTheBottomRow(LayerBit(RestingWallLayer) | LayerBit(FallLayer))), "Cube 0,0");
    // The layer must hold after a step as well, when the simulation has gone over its bodies
    // again.
    Step();
    EXPECT_EQ(NameOf(AlongTheBottomRow()), "Cube 1,0");

    Cube(0, 0).SetLayer(RestingWallLayer);
    EXPECT_EQ(NameOf(AlongTheBottomRow()), "Cube 0,0");
}

TEST_F(RestingWallTest, KnockedLooseCubeFallsLandsAndEntersAHole) {
    // The trigger is centred at z = -10 and 18 deep, so it begins at z = -1, half a unit in front
    // of the wall's face. The standing cubes do not touch it; only a cube that has come away from
    // the wall can.
    MakeTrigger("Hole", {3.0f, 0.1f, -10.0f}, {20.0f, 0.2f, 18.0f});
    SceneObject& cube = Cube(5, 2);
    cube.SetLayer(FallLayer);
    Rigidbody& body = *cube.GetComponent<Rigidbody>();
    body.SetKinematic(false);
    // On a body of mass 1, a force of 240 over one step of 1/60 s gives a speed of 4 away from the
    // wall, enough to clear it during the fall.
    body.AddForce({0.0f, 0.0f, -240.0f});  // one step's push off the wall's face, as a hit gives
    Step();
    EXPECT_FALSE(body.IsSleeping());

    Step(240);
    const Vector3 landed = PositionOf(cube);
    EXPECT_NEAR(landed.y, 0.5f, 0.05f) << "rests on the floor";
    EXPECT_LT(landed.z, -1.0f) << "in front of the wall";
    // Exactly one entry is allowed: the cube enters once and stays in, and no standing cube is
    // reported.
    EXPECT_THAT(journal, ElementsAre("Hole Enter:Cube 5,2"));
    EXPECT_THAT(PositionOf(Cube(4, 2)), IsNearVector(HomeOf(4, 2), 1e-4f)) << "its neighbour stands";
    EXPECT_EQ(NameOf(Ray(landed + Vector3::Up() * 5.0f, Vector3::Down(), LayerBit(FallLayer))), "Cube 5,2");
}

TEST_F(RestingWallTest, LooseCubeLandsOnTheStandingWall) {
    SceneObject& loose = MakeBox("Loose", {2.5f, 6.0f, 0.0f});
    // The top row ends at y = 3, so a unit cube resting on it has its centre at 3.5. Two seconds
    // are ample for the 2.5 units of fall.
    Step(120);
    EXPECT_THAT(PositionOf(loose), IsNearVector(Vector3{2.5f, 3.5f, 0.0f}, 0.05f));
}

TEST_F(RestingWallTest, ResizedOrScaledCubeLeavesItsNeighboursAsTheyWere) {
    // Half as wide about the same centre, x = 0.5, the cube now starts at x = 0.25. The other
    // cube, three times as deep, has its front at z = -1.5.
    Cube(0, 0).GetComponent<BoxCollider>()->SetSize({0.5f, 1.0f, 1.0f});
    Cube(5, 2).GetTransform().SetLocalScale({1.0f, 1.0f, 3.0f});
    Step();
    EXPECT_THAT(AlongTheBottomRow()->point, IsNearVector(Vector3{0.25f, 0.5f, 0.0f}, 1e-3f));
    EXPECT_THAT(Ray({5.5f, 2.5f, -5.0f}, Vector3::Forward())->point, IsNearVector(Vector3{5.5f, 2.5f, -1.5f}, 1e-3f));
    // One neighbour of each changed cube, beside it in the same row, must still have its face at z
    // = -0.5; a shape shared between cubes and altered in place would show here.
    for (const Vector3& face : {Vector3{1.5f, 0.5f, -0.5f}, Vector3{4.5f, 2.5f, -0.5f}})
        EXPECT_THAT(Ray(face + Vector3::Back() * 4.0f, Vector3::Forward())->point, IsNearVector(face, 1e-3f));
}

TEST_F(RestingWallTest, CubesMoveWithTheirRootFromTheNextStep) {
    wall_->GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
    // No step has run since the root moved, so the ray still finds the cube's old face at -0.5.
    // After the step the face is at 2 - 0.5 = 1.5.
    EXPECT_THAT(Ray({2.5f, 1.5f, -5.0f}, Vector3::Forward())->point, IsNearVector(Vector3{2.5f, 1.5f, -0.5f}, 1e-3f));

    Step();
    EXPECT_THAT(Ray({2.5f, 1.5f, -5.0f}, Vector3::Forward())->point, IsNearVector(Vector3{2.5f, 1.5f, 1.5f}, 1e-3f));

    SceneObject& elsewhere = MainScene().CreateObject("Elsewhere");
    elsewhere.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    Cube(2, 1).SetParent(&elsewhere, false);  // keeps its local pose, so it rises by 10
    Step();
    // The cube has left a gap that the ray passes through. Its new place is its local (2.5, 1.5,
    // 0) plus the new parent's height of 10, so the next ray looks at y = 11.5.
    EXPECT_EQ(NameOf(Ray({2.5f, 1.5f, -5.0f}, Vector3::Forward())), "none");
    EXPECT_EQ(NameOf(Ray({2.5f, 11.5f, -5.0f}, Vector3::Forward())), "Cube 2,1");
}

TEST_F(RestingWallTest, CubePutBackAfterFallingIsSolidAgain) {
    // Other loose cubes share the simulation while it falls and are gone when
    // it is landed on: nothing of its time as a moving body may linger.
    SceneObject& first = MakeBox("First", {-10.0f, 0.5f, -10.0f});
    SceneObject& second = MakeBox("Second", {-12.0f, 0.5f, -10.0f});
    SceneObject& cube = Cube(2, 2);
    Rigidbody& body = *cube.GetComponent<Rigidbody>();
    // The velocity comes after the switch to dynamic, because a kinematic body reports and keeps
    // no velocity.
    body.SetKinematic(false);
    body.SetVelocity({0.0f, 0.0f, -3.0f});
    Step(60);
    ASSERT_LT(PositionOf(cube).z, -1.0f);

    // Made kinematic before it is moved home, so it is placed as a standing cube and does not go
    // on falling from there.
    body.SetKinematic(true);
    cube.GetTransform().SetPositionAndRotation(HomeOf(2, 2), Quaternion::Identity());
    first.SetActive(false);
    second.SetActive(false);
    SceneObject& loose = MakeBox("Loose", {2.5f, 6.0f, 0.0f});
    Step(120);
    // If the returned cube were not solid, the loose one would come to rest a row lower, on the
    // cube below, at y = 2.5.
    EXPECT_THAT(PositionOf(loose), IsNearVector(Vector3{2.5f, 3.5f, 0.0f}, 0.05f));
    EXPECT_EQ(NameOf(Ray({2.5f, 2.5f, -5.0f}, Vector3::Forward())), "Cube 2,2");
}

TEST_F(RestingWallTest, KinematicTriggerMovedIntoTheWallEntersTheCubeItMeets) {
    SceneObject& probe = MakeBox("Probe", {3.5f, 1.5f, -5.0f}, BodyKind::Kinematic, {0.5f, 0.5f, 0.5f});
    ColliderOf(probe).SetTrigger(true);
    probe.AddComponent<Testing::TriggerJournal>(journal);
    Step();
    // At z = -5 the probe is far from the wall, so nothing may be recorded before it moves.
    ASSERT_TRUE(journal.empty());

    // The probe reaches 0.25 from its centre, so it lies wholly inside the cube of column 3, row 1
    // and touches no neighbour: one entry is expected. Neither of the two is dynamic, so the
    // overlap must be noticed between kinematic bodies.
    probe.GetTransform().SetPosition({3.5f, 1.5f, 0.0f});
    Step(2);
    EXPECT_THAT(journal, ElementsAre("Probe Enter:Cube 3,1"));
}

}  // namespace
}  // namespace Veltra
