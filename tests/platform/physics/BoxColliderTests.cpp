// The box's size and centre: fitted to the object's mesh until set, in the
// object's local units with its scale on top.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace Veltra {
namespace {

// A mesh whose vertices span x 0..2, y 0..1, z 0..4.
std::shared_ptr<Mesh> OffCentreMesh() {
    auto mesh = std::make_shared<Mesh>("OffCentre");
    // Three vertices are enough to set the bounds: the centre is halfway along each span, (1, 0.5,
    // 2), and the size is (2, 1, 4). No vertex lies at the centre, so a collider that ignored the
    // offset would show.
    mesh->SetVertices({{0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 4.0f}, {2.0f, 0.0f, 0.0f}});
    return mesh;
}

struct FitCase {
    std::string name;
    // Prepares the object before the collider is added; it may leave it without a filter, without
    // a mesh or with an empty mesh.
    std::function<void(SceneObject&)> giveMesh;
    Vector3 center;
    Vector3 size;
};

// GoogleTest finds this by its name and argument types and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const FitCase& testCase, std::ostream* out) { *out << testCase.name; }

class BoxColliderFitTest : public Testing::PhysicsFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BoxColliderFitTest, FitsTheMeshBoundsOrIsAUnitCube) {
    SceneObject& object = MainScene().CreateObject("Box");
    // The order matters: the collider takes its fit from the mesh present when it wakes, so a mesh
    // given later would leave a unit cube.
    GetParam().giveMesh(object);
    const BoxCollider& box = object.AddComponent<BoxCollider>();
    EXPECT_EQ(box.Center(), GetParam().center);
    EXPECT_EQ(box.Size(), GetParam().size);
}

// The first three cases have no vertices to measure and must give a unit cube at the origin, not a
// box of zero size.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxColliderFitTest,
    ::testing::Values(FitCase{"NoMeshFilter", [](SceneObject&) {}, Vector3::Zero(), Vector3::One()},
                      FitCase{"FilterWithoutMesh", [](SceneObject& o) { o.AddComponent<MeshFilter>(); },
                              Vector3::Zero(), Vector3::One()},
                      FitCase{
                          "EmptyMesh",
                          [](SceneObject& o) { o.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>()); },
                          Vector3::Zero(), Vector3::One()},
                      FitCase{"OffCentreMesh",
                              [](SceneObject& o) { o.AddComponent<MeshFilter>().SetSharedMesh(OffCentreMesh()); },
                              {1.0f, 0.5f, 2.0f},
                              {2.0f, 1.0f, 4.0f}}),
    [](const auto& testCase) { return testCase.param.name; });

class BoxColliderTest : public Testing::PhysicsFixture {};

TEST_F(BoxColliderTest, FittedBoxIsWhereTheMeshIsWithTheScaleOnTop) {
    SceneObject& object = MainScene().CreateObject("Box");
    object.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
    object.AddComponent<MeshFilter>().SetSharedMesh(OffCentreMesh());
    // The fitted box starts at z = 0, so the first ray, at z = -1, must miss. A box of the same
    // size centred on the object would reach from z = -2 to 2 and be hit.
    object.AddComponent<BoxCollider>();

    // World box: x 5..7, y 0..2, z 0..4.
    EXPECT_FALSE(Physics().Raycast({0.0f, 0.5f, -1.0f}, Vector3::Right()));
    // At y = 1.5 the ray passes over the unscaled mesh, whose top is at y = 1, and hits only
    // because the scale doubles the height. It starts at x = 0 and meets the near face at x = 5.
    const std::optional<RaycastHit> hit = Physics().Raycast({0.0f, 1.5f, 1.0f}, Vector3::Right());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
}

// Adding the collider to an active object wakes it at once, with no mesh to fit, and the unit size
// it takes then is kept.
TEST_F(BoxColliderTest, MeshGivenAfterTheColliderWokeDoesNotResizeIt) {
    SceneObject& object = MainScene().CreateObject("Box");
    BoxCollider& box = object.AddComponent<BoxCollider>();
    object.AddComponent<MeshFilter>().SetSharedMesh(OffCentreMesh());
    EXPECT_EQ(box.Size(), Vector3::One());
}

TEST_F(BoxColliderTest, SettingTheSizeKeepsTheFittedCentre) {
    // A cube knocked loose keeps its mesh's footprint but is made one unit deep.
    SceneObject& object = MainScene().CreateObject("Box");
    // While the object is inactive the collider has not woken, yet the size read below must
    // already be the fitted one.
    object.SetActive(false);
    object.AddComponent<MeshFilter>().SetSharedMesh(OffCentreMesh());
    BoxCollider& box = object.AddComponent<BoxCollider>();
    // Only the depth changes, from 4 to 1. With the centre still at z = 2 the box now spans z 1.5
    // to 2.5, the middle of the mesh.
    box.SetSize({box.Size().x, box.Size().y, 1.0f});
    EXPECT_EQ(box.Size(), (Vector3{2.0f, 1.0f, 1.0f}));
    EXPECT_EQ(box.Center(), (Vector3{1.0f, 0.5f, 2.0f}));
}

}  // namespace
}  // namespace Veltra
