// MeshFilter and MeshRenderer on scene objects: private copies made once, and
// world-space bounds.

#include <cmath>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/math/MathMatchers.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "support/EngineFixture.h"

namespace Veltra {
namespace {

using Testing::IsNearVector;

// Puts a MeshFilter and a MeshRenderer on a scene object and checks when they copy what they were
// given and where the renderer's bounds lie. Shared accessors hand out the very object that was
// set, while Mesh and Material make a private copy on first access and put it in the shared one's
// place. Setting a new shared mesh or first material makes the next access copy again. The bounds
// tests combine the filter's mesh with the object's transform. Every test gets a fresh object
// named Block in the fixture's main scene.
class MeshComponentTest : public Testing::EngineFixture {
protected:
    MeshComponentTest() : object(MainScene().CreateObject("Block")) {}

    SceneObject& object;
};

// ---- MeshFilter ----------------------------------------------------------------------

TEST_F(MeshComponentTest, ChangingTheFiltersMeshLeavesTheSharedMeshAlone) {
    auto& filter = object.AddComponent<MeshFilter>();
    const auto shared = Primitives::NewCube();
    filter.SetSharedMesh(shared);

    const auto own = filter.Mesh();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->Vertices(), shared->Vertices());
    // Collapsing all 24 vertices to one point would shrink the shared mesh's bounds to zero if the
    // two meshes still had their data in common.
    own->SetVertices(std::vector<Vector3>(24, Vector3::Zero()));

    EXPECT_EQ(shared->Bounds().size, Vector3::One());
    EXPECT_EQ(filter.SharedMesh(), own) << "the filter shows its copy from then on";
}

TEST_F(MeshComponentTest, TheFiltersMeshIsCopiedOnlyOnce) {
    auto& filter = object.AddComponent<MeshFilter>();
    filter.SetSharedMesh(Primitives::Cube());
    const auto first = filter.Mesh();
    first->SetName("Changed");
    EXPECT_EQ(filter.Mesh(), first);
    EXPECT_EQ(filter.Mesh()->Name(), "Changed");
    // Primitives::Cube hands the same mesh to every caller, so a rename that leaked into it would
    // show up wherever the cube is used.
    EXPECT_EQ(Primitives::Cube()->Name(), "Cube");
}

TEST_F(MeshComponentTest, ANewSharedMeshIsCopiedAgainOnTheNextAccess) {
    auto& filter = object.AddComponent<MeshFilter>();
    filter.SetSharedMesh(Primitives::Cube());
    const auto firstCopy = filter.Mesh();
    const auto other = Primitives::NewCube();
    filter.SetSharedMesh(other);
    const auto secondCopy = filter.Mesh();
    EXPECT_NE(secondCopy, other);
    // firstCopy is still held here, so its address cannot have been reused, and a different
    // pointer really means a second copy.
    EXPECT_NE(secondCopy, firstCopy);
}

TEST_F(MeshComponentTest, AFilterWithoutAMeshGivesAnEmptyOwnMesh) {
    auto& filter = object.AddComponent<MeshFilter>();
    EXPECT_EQ(filter.SharedMesh(), nullptr);
    const auto own = filter.Mesh();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->VertexCount(), 0u);
    // The empty mesh made on demand is also stored in the filter, so what a caller builds in it
    // becomes the filter's mesh.
    EXPECT_EQ(filter.SharedMesh(), own);
}

// ---- MeshRenderer materials ----------------------------------------------------------

TEST_F(MeshComponentTest, TheRenderersMaterialIsAOneTimeCloneOfTheFirstSharedOne) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    const auto shared = std::make_shared<Material>("Paint", Color::Red());
    renderer.SetSharedMaterial(shared);

    const auto own = renderer.Material();
    ASSERT_NE(own, shared);
    own->SetColor(Color::Blue());
    EXPECT_EQ(shared->Color(), Color::Red());
    // The clone takes the original's slot, which is why the second call below finds the material
    // already private and returns it unchanged.
    EXPECT_EQ(renderer.SharedMaterial(), own) << "the renderer draws with the clone";
    EXPECT_EQ(renderer.Material(), own) << "no second clone";
    EXPECT_EQ(renderer.Material()->Color(), Color::Blue());
}

TEST_F(MeshComponentTest, SetSharedMaterialReplacesOnlyTheFirstSlot) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.SharedMaterial(), nullptr);
    const auto a = std::make_shared<Material>("A");
    const auto b = std::make_shared<Material>("B");
    const auto c = std::make_shared<Material>("C");
    renderer.SetSharedMaterials({a, b});
    renderer.SetSharedMaterial(c);
    // Pointers are compared, so this also shows that setting a material stores it as it is,
    // without cloning. The second slot keeps b.
    EXPECT_THAT(renderer.SharedMaterials(), ::testing::ElementsAre(c, b));
}

TEST_F(MeshComponentTest, AClonedMaterialIsClonedAgainAfterTheFirstSlotChanges) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Material>("A"));
    const auto firstClone = renderer.Material();
    const auto b = std::make_shared<Material>("B");
    // Replacing the whole list must end the earlier clone's role just as SetSharedMaterial would.
    // Otherwise Material would go on returning the copy of A, or hand out b itself for changing.
    renderer.SetSharedMaterials({b});
    const auto secondClone = renderer.Material();
    EXPECT_NE(secondClone, b);
    EXPECT_NE(secondClone, firstClone);
    EXPECT_EQ(secondClone->Name(), "B");
}

TEST_F(MeshComponentTest, ARendererWithoutMaterialsGetsADefaultOwnOne) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    const auto own = renderer.Material();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Color(), Color::White());
    // The default material is put into the list, which had no slots before, so later calls have a
    // first slot to find.
    EXPECT_EQ(renderer.SharedMaterials().size(), 1u);
}

TEST_F(MeshComponentTest, TheRendererIsSwitchedByTheComponentEnableSwitch) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    EXPECT_TRUE(renderer.Enabled());
    renderer.SetEnabled(false);
    EXPECT_FALSE(renderer.Enabled());
    EXPECT_FALSE(renderer.IsActiveAndEnabled());
}

// ---- MeshRenderer bounds -------------------------------------------------------------

TEST_F(MeshComponentTest, RendererBoundsAreTheMeshBoundsInTheWorld) {
    object.AddComponent<MeshFilter>().SetSharedMesh(Primitives::Cube());
    auto& renderer = object.AddComponent<MeshRenderer>();
    SceneObject& parent = MainScene().CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    object.SetParent(&parent);
    // Set after parenting, so the values are relative to the parent at x = 10. The centre comes
    // out at (10, 0, 0) + (0, 2, 0), and the unit cube takes on the scale as its size.
    object.GetTransform().SetLocalPosition({0, 2, 0});
    object.GetTransform().SetLocalScale({2, 1, 3});

    const Bounds bounds = renderer.Bounds();
    EXPECT_THAT(bounds.center, IsNearVector(Vector3{10, 2, 0}, 1e-5f));
    EXPECT_THAT(bounds.size, IsNearVector(Vector3{2, 1, 3}, 1e-5f));
}

TEST_F(MeshComponentTest, ARotatedRenderersBoundsHoldTheTurnedMesh) {
    object.AddComponent<MeshFilter>().SetSharedMesh(Primitives::Cube());
    auto& renderer = object.AddComponent<MeshRenderer>();
    object.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    // The box stays aligned to the world axes, so it has to grow around the turned cube. At 45
    // degrees a unit square is as wide as its diagonal, sqrt(2), while the height along the
    // turning axis stays 1.
    EXPECT_THAT(renderer.Bounds().size, IsNearVector(Vector3{std::sqrt(2.0f), 1, std::sqrt(2.0f)}, 1e-5f));
}

TEST_F(MeshComponentTest, RendererBoundsWithoutAMeshAreAPointAtTheObject) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    object.GetTransform().SetPosition({1, 2, 3});
    EXPECT_EQ(renderer.Bounds().size, Vector3::Zero());
    EXPECT_THAT(renderer.Bounds().center, IsNearVector(Vector3{1, 2, 3}, 1e-6f));

    // A filter whose mesh was never set must count as having no mesh, just like the missing filter
    // above.
    object.AddComponent<MeshFilter>();
    EXPECT_EQ(renderer.Bounds().size, Vector3::Zero()) << "a filter without a mesh";
}

}  // namespace
}  // namespace Veltra
