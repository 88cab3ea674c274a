// Combining meshes: merged and separate sub-meshes, transforms, compacting, and
// the two-step merge by material that builds a single-mesh voxel wall.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/math/MathMatchers.h"
#include "platform/render/MeshChecks.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/Primitives.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using Testing::FacesAgreeWithNormals;
using ::testing::Ge;
using ::testing::HasSubstr;
using Testing::IsNearVector;
using Testing::LogCapture;
using Testing::LogLine;
using ::testing::Lt;

// Feeds small, countable meshes through MeshCombiner::CombineMeshes and checks the vertex and
// index arrays that come out. Each part is a mesh, a sub-mesh number and a matrix, and the final
// flag chooses between one merged sub-mesh and one sub-mesh per part. Most expectations rest on
// the cube having 24 vertices and 36 indices, so the second cube's vertices start at 24. The
// parameterised tests run a list of matrices through the same checks, and the last test feeds
// combined meshes back in as parts.
CombineInstance CubeAt(Vector3 position) { return {Primitives::Cube(), 0, Matrix4x4::Translate(position)}; }

// Two quads in one mesh with no shared vertices: sub-mesh 0 at z = 0 uses
// vertices 0..3, sub-mesh 1 at z = 5 uses vertices 4..7.
std::shared_ptr<Mesh> TwoQuads() {
    auto mesh = std::make_shared<Mesh>("TwoQuads");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 5}, {0, 1, 5}, {1, 1, 5}, {1, 0, 5}});
    // The red channel numbers the vertices from 1 to 8, so a test can tell which source vertex
    // ended up in which place.
    mesh->SetColors({{1, 0, 0, 255},
                     {2, 0, 0, 255},
                     {3, 0, 0, 255},
                     {4, 0, 0, 255},
                     {5, 0, 0, 255},
                     {6, 0, 0, 255},
                     {7, 0, 0, 255},
                     {8, 0, 0, 255}});
    // A new mesh has one sub-mesh, and SetIndices refuses a sub-mesh number that does not exist,
    // so the count has to grow before sub-mesh 1 is filled.
    mesh->SetSubMeshCount(2);
    mesh->SetIndices(0, {0, 1, 2, 0, 2, 3});
    // The list starts at vertex 6 rather than 4, so numbering vertices by first use would give a
    // different result from keeping their source order. The compacting test relies on that
    // difference.
    mesh->SetIndices(1, {6, 7, 4, 4, 5, 6});
    return mesh;
}

// ---- Merged and separate -------------------------------------------------------------

TEST(MeshCombinerTest, MergingPutsEveryPartIntoOneSubMesh) {
    const auto combined = MeshCombiner::CombineMeshes({CubeAt({0, 0, 0}), CubeAt({2, 0, 0}), CubeAt({0, 3, 0})}, true);
    ASSERT_NE(combined, nullptr);
    // Three cubes of 24 vertices give 72, and three times 36 indices give 108. Nothing is welded
    // together, even where positions could coincide. The bounds reach half a unit beyond the cubes
    // at x = 2 and y = 3.
    EXPECT_EQ(combined->VertexCount(), 72u);
    EXPECT_EQ(combined->SubMeshCount(), 1u);
    EXPECT_EQ(combined->GetIndices(0).size(), 108u);
    EXPECT_EQ(combined->Bounds().Min(), (Vector3{-0.5f, -0.5f, -0.5f}));
    EXPECT_EQ(combined->Bounds().Max(), (Vector3{2.5f, 3.5f, 0.5f}));
    EXPECT_EQ(combined->Normals().size(), 72u);
    EXPECT_EQ(combined->UVs().size(), 72u);
    EXPECT_TRUE(combined->Colors().empty()) << "no part had colours";
}

TEST(MeshCombinerTest, EachPartKeepsItsTrianglesAndMovesItsVertices) {
    const auto cube = Primitives::Cube();
    const auto combined = MeshCombiner::CombineMeshes({CubeAt({0, 0, 0}), CubeAt({2, 0, 0})}, true);
    const auto& indices = combined->GetIndices(0);
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(combined->Vertices()[i], cube->Vertices()[i]);
        // Exact comparison works because the cube's corners lie at plus or minus 0.5, and adding 2
        // to those loses nothing in a float.
        EXPECT_EQ(combined->Vertices()[24 + i], (cube->Vertices()[i] + Vector3{2, 0, 0}));
        EXPECT_EQ(combined->UVs()[24 + i], cube->UVs()[i]);
    }
    for (std::size_t i = 0; i < 36; ++i) {
        EXPECT_EQ(indices[i], cube->GetIndices(0)[i]);
        EXPECT_EQ(indices[36 + i], cube->GetIndices(0)[i] + 24) << "the second part's triangles use its own vertices";
    }
}

TEST(MeshCombinerTest, WithoutMergingEachPartBecomesItsOwnSubMesh) {
    const auto combined = MeshCombiner::CombineMeshes({CubeAt({0, 0, 0}), CubeAt({0, 0, 4})}, false);
    EXPECT_EQ(combined->VertexCount(), 48u);
    ASSERT_EQ(combined->SubMeshCount(), 2u);
    EXPECT_EQ(combined->GetIndices(0).size(), 36u);
    EXPECT_EQ(combined->GetIndices(1).size(), 36u);
    // Both sub-meshes index the one shared vertex array, so the second part's indices are offset
    // by 24 and do not start again at 0.
    EXPECT_THAT(combined->GetIndices(0), Each(Lt(24u)));
    EXPECT_THAT(combined->GetIndices(1), Each(Ge(24u)));
    EXPECT_EQ(combined->Bounds().Max().z, 4.5f) << "the transform still applies";
}

TEST(MeshCombinerTest, NoPartsGiveAnEmptyMesh) {
    // Merging makes its single sub-mesh even with nothing to put in it, while separate mode makes
    // one per part and so none here. Either way the result is a mesh, not null.
    EXPECT_EQ(MeshCombiner::CombineMeshes({}, true)->SubMeshCount(), 1u);
    EXPECT_EQ(MeshCombiner::CombineMeshes({}, false)->SubMeshCount(), 0u);
    EXPECT_EQ(MeshCombiner::CombineMeshes({}, true)->VertexCount(), 0u);
}

// ---- Compacting ----------------------------------------------------------------------

TEST(MeshCombinerTest, APartBringsOnlyTheVerticesItsSubMeshUses) {
    const auto source = TwoQuads();
    const auto combined = MeshCombiner::CombineMeshes({{source, 1, Matrix4x4::Identity()}}, true);
    // Only vertices 4 to 7 come along, in source order, and 4 is taken off each index: 6, 7, 4, 4,
    // 5, 6 becomes 2, 3, 0, 0, 1, 2.
    EXPECT_THAT(combined->Vertices(),
                ElementsAre(Vector3{0, 0, 5}, Vector3{0, 1, 5}, Vector3{1, 1, 5}, Vector3{1, 0, 5}));
    EXPECT_THAT(combined->GetIndices(0), ElementsAre(2u, 3u, 0u, 0u, 1u, 2u));
    ASSERT_EQ(combined->Colors().size(), 4u);
    EXPECT_EQ(combined->Colors()[0].r, 5) << "colours travel with their vertices";
    EXPECT_EQ(combined->Colors()[3].r, 8);
}

TEST(MeshCombinerTest, MissingAttributesAreFilledForPartsThatLackThem) {
    const auto combined =
        MeshCombiner::CombineMeshes({{TwoQuads(), 0, Matrix4x4::Identity()}, CubeAt({5, 0, 0})}, true);
    ASSERT_EQ(combined->VertexCount(), 28u);
    ASSERT_EQ(combined->Colors().size(), 28u);
    // The quad's sub-mesh 0 brings four vertices, so index 4 is the cube's first. One part with
    // colours is enough to give the whole result a colour array, which must then cover all 28
    // vertices.
    EXPECT_EQ(combined->Colors()[4], (Color32{255, 255, 255, 255})) << "the cube has no colours: white";
    ASSERT_EQ(combined->Normals().size(), 28u);
    EXPECT_EQ(combined->Normals()[0], Vector3::Zero()) << "the quads have no normals";
    EXPECT_EQ(combined->UVs()[0], Vector2::Zero());
}

TEST(MeshCombinerTest, TheSourcesStayAsTheyWere) {
    const auto source = TwoQuads();
    // A copy of the mesh itself, not of the pointer. A second pointer would follow any change to
    // the source, and the comparison would pass whatever happened.
    const Mesh before = *source;
    MeshCombiner::CombineMeshes({{source, 1, Matrix4x4::Translate({1, 1, 1})}}, false);
    EXPECT_EQ(source->Vertices(), before.Vertices());
    EXPECT_EQ(source->GetIndices(1), before.GetIndices(1));
}

// ---- Transforms ----------------------------------------------------------------------

struct TransformCase {
    std::string name;
    Matrix4x4 transform;
};

// Test names carry the case; failure messages too.
void PrintTo(const TransformCase& c, std::ostream* out) { *out << c.name; }

class MeshCombinerTransformTest : public ::testing::TestWithParam<TransformCase> {};

// Unit length alone would not catch a normal tilted by a shear or left behind by a flip, so the
// stored normals are also compared with the face normals worked out from the moved corners.
TEST_P(MeshCombinerTransformTest, NormalsStayUnitLengthAndAtRightAnglesToTheFaces) {
    const auto combined = MeshCombiner::CombineMeshes({{Primitives::Cube(), 0, GetParam().transform}}, true);
    for (const Vector3& normal : combined->Normals()) EXPECT_NEAR(normal.Magnitude(), 1.0f, 1e-5f);
    EXPECT_TRUE(FacesAgreeWithNormals(*combined));
}

TEST_P(MeshCombinerTransformTest, PositionsGoThroughTheMatrix) {
    const Matrix4x4& transform = GetParam().transform;
    const auto cube = Primitives::Cube();
    const auto combined = MeshCombiner::CombineMeshes({{cube, 0, transform}}, false);
    ASSERT_EQ(combined->VertexCount(), cube->VertexCount());
    // The cube's only sub-mesh uses all 24 vertices, so compacting drops none and vertex i of the
    // result is still vertex i of the cube.
    for (std::size_t i = 0; i < cube->VertexCount(); ++i) {
        EXPECT_THAT(combined->Vertices()[i], IsNearVector(transform.MultiplyPoint3x4(cube->Vertices()[i]), 1e-5f));
    }
}

INSTANTIATE_TEST_SUITE_P(
    MeshCombiner, MeshCombinerTransformTest,
    ::testing::Values(TransformCase{"Identity", Matrix4x4::Identity()},
                      TransformCase{"Moved", Matrix4x4::Translate({3, -2, 7})},
                      TransformCase{"Turned", Matrix4x4::Rotate(Quaternion::Euler(30, 60, 10))},
                      // Scaling after turning shears the cube: only the inverse transpose keeps its normals right.
                      TransformCase{"TurnedThenStretched",
                                    Matrix4x4::Scale({3, 1, 0.5f}) * Matrix4x4::Rotate(Quaternion::Euler(0, 0, 45))},
                      // A mirror turns the winding inside out unless the triangles are flipped.
                      TransformCase{"Mirrored", Matrix4x4::Scale({-1, 1, 1})},
                      TransformCase{"MirroredAndMoved",
                                    Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, -1, 2})}),
    [](const auto& test) { return test.param.name; });

// ---- Bad parts -----------------------------------------------------------------------

TEST(MeshCombinerTest, BadPartsAreLeftOutWithAWarningWhenMerging) {
    // The capture has to exist before the call, since the warnings are written while the parts are
    // being combined.
    LogCapture log;
    const auto combined = MeshCombiner::CombineMeshes(
        {{nullptr, 0, Matrix4x4::Identity()}, CubeAt({0, 0, 0}), {Primitives::Cube(), 1, Matrix4x4::Identity()}}, true);
    // Only the middle part is usable, which leaves one cube: 24 vertices and 36 indices. The last
    // part fails because the cube's single sub-mesh is number 0.
    EXPECT_EQ(combined->VertexCount(), 24u);
    EXPECT_EQ(combined->GetIndices(0).size(), 36u);
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Warning, "MeshCombiner: part 0 has no mesh; it is left out."),
                                         LogLine(LogType::Warning,
                                                 HasSubstr("part 2 asks for sub-mesh 1 of mesh 'Cube', which has 1"))));
}

TEST(MeshCombinerTest, ABadPartLeavesAnEmptySubMeshSoTheOthersKeepTheirNumbers) {
    LogCapture log;
    const auto combined = MeshCombiner::CombineMeshes(
        {CubeAt({0, 0, 0}), {Primitives::Cube(), -1, Matrix4x4::Identity()}, CubeAt({2, 0, 0})}, false);
    // In separate mode the part number is the sub-mesh number, so dropping part 1 altogether would
    // move the third cube from sub-mesh 2 to 1 and pair it with the wrong material.
    ASSERT_EQ(combined->SubMeshCount(), 3u);
    EXPECT_EQ(combined->GetIndices(0).size(), 36u);
    EXPECT_TRUE(combined->GetIndices(1).empty());
    EXPECT_EQ(combined->GetIndices(2).size(), 36u);
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u) << log;
}

// ---- Merge by material ---------------------------------------------------------------

TEST(MeshCombinerTest, MergingPerMaterialThenCombiningGivesOneSubMeshPerMaterial) {
    // Three cubes, the first and the third sharing a material: first one mesh per
    // material (merged), then those meshes side by side as sub-meshes, unmoved.
    const auto firstMaterial = MeshCombiner::CombineMeshes({CubeAt({-1, 0, 0}), CubeAt({1, 0, 0})}, true);
    // Merged even though it is a single cube, so that each material's mesh has exactly one
    // sub-mesh and the next step can ask for number 0 of both.
    const auto secondMaterial = MeshCombiner::CombineMeshes({CubeAt({0, 0, 0})}, true);
    const auto wall = MeshCombiner::CombineMeshes(
        {{firstMaterial, 0, Matrix4x4::Identity()}, {secondMaterial, 0, Matrix4x4::Identity()}}, false);

    EXPECT_EQ(wall->VertexCount(), 72u);
    ASSERT_EQ(wall->SubMeshCount(), 2u);
    // Two cubes share the first material, giving 72 indices, and one cube has the second, giving
    // 36. The vertices add up to 3 * 24 = 72.
    EXPECT_EQ(wall->GetIndices(0).size(), 72u);
    EXPECT_EQ(wall->GetIndices(1).size(), 36u);
    // The cubes at x = -1, 0 and 1 stand side by side, so the wall runs from -1.5 to 1.5.
    EXPECT_EQ(wall->Bounds().Min(), (Vector3{-1.5f, -0.5f, -0.5f}));
    EXPECT_EQ(wall->Bounds().Max(), (Vector3{1.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(FacesAgreeWithNormals(*wall));
}

}  // namespace
}  // namespace Veltra
