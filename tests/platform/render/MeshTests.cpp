// Meshes: the built-in cube, bounds, normals and the checks that keep indices valid.

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/math/MathMatchers.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshChecks.h"
#include "platform/render/Primitives.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;
using Testing::FacesAgreeWithNormals;
using ::testing::HasSubstr;
using Testing::IsNearVector;
using Testing::LogCapture;
using Testing::LogLine;
using ::testing::UnorderedElementsAre;

// Two triangles making a unit square in the X-Y plane, facing -Z (towards the viewer).
Mesh Quad() {
    // The vertices go in before the indices, because SetIndices checks each index against the
    // current vertex count. No sub-mesh has to be added, since a new mesh already has number 0.
    // The winding gives the facing: Cross((0, 1, 0), (1, 1, 0)) is (0, 0, -1).
    Mesh quad("Quad");
    quad.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    quad.SetIndices(0, {0, 1, 2, 0, 2, 3});
    return quad;
}

// ---- The cube ------------------------------------------------------------------------

TEST(CubePrimitiveTest, HasFourVerticesPerFaceAndTwelveTrianglesInOneSubMesh) {
    const auto cube = Primitives::Cube();
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->Name(), "Cube");
    // Corners are not shared between faces, because each face needs its own normal and UVs: 6 * 4
    // = 24 vertices. Two triangles per face make 12 * 3 = 36 indices.
    EXPECT_EQ(cube->VertexCount(), 24u);
    EXPECT_EQ(cube->SubMeshCount(), 1u);
    EXPECT_EQ(cube->GetIndices(0).size(), 36u);
    EXPECT_EQ(cube->Normals().size(), 24u);
    EXPECT_EQ(cube->UVs().size(), 24u);
    EXPECT_TRUE(cube->Colors().empty());
}

TEST(CubePrimitiveTest, IsAUnitBoxAroundTheOrigin) {
    const auto cube = Primitives::Cube();
    EXPECT_EQ(cube->Bounds().center, Vector3::Zero());
    EXPECT_EQ(cube->Bounds().size, Vector3::One());
}

TEST(CubePrimitiveTest, NormalsAreUnitLengthAndPointOutOfTheirFace) {
    const auto cube = Primitives::Cube();
    for (std::size_t i = 0; i < cube->VertexCount(); ++i) {
        const Vector3& normal = cube->Normals()[i];
        EXPECT_FLOAT_EQ(normal.Magnitude(), 1.0f) << "vertex " << i;
        // A corner of the face whose normal this is lies half a unit out along it.
        EXPECT_FLOAT_EQ(Vector3::Dot(normal, cube->Vertices()[i]), 0.5f) << "vertex " << i;
    }
    EXPECT_TRUE(FacesAgreeWithNormals(*cube));
}

TEST(CubePrimitiveTest, EachFaceIsFlatWithItsOwnAxisAndUVSquare) {
    const auto cube = Primitives::Cube();
    std::vector<Vector3> faceNormals;
    // Relies on the vertices being stored face by face, so that face n owns vertices 4n to 4n + 3.
    for (std::size_t face = 0; face < 6; ++face) {
        faceNormals.push_back(cube->Normals()[face * 4]);
        // A set drops duplicates, so if two corners had the same UV it would hold fewer than four
        // pairs and the comparison would fail.
        std::set<std::pair<float, float>> uvs;
        for (std::size_t corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(cube->Normals()[face * 4 + corner], faceNormals.back()) << "face " << face;
            uvs.insert({cube->UVs()[face * 4 + corner].x, cube->UVs()[face * 4 + corner].y});
        }
        EXPECT_EQ(uvs, (std::set<std::pair<float, float>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}})) << "face " << face;
    }
    EXPECT_THAT(faceNormals, UnorderedElementsAre(Vector3::Up(), Vector3::Down(), Vector3::Left(), Vector3::Right(),
                                                  Vector3::Forward(), Vector3::Back()));
}

TEST(CubePrimitiveTest, TexturesReadTheRightWayRoundFromOutside) {
    // Seen from outside, u must grow to the right and v upwards: then Cross(up, right)
    // is the face normal. A mirrored face would give the opposite.
    const auto cube = Primitives::Cube();
    for (std::size_t face = 0; face < 6; ++face) {
        // Indexed as corner[u][v], which works because each UV coordinate is exactly 0 or 1. The
        // position is found by its UV, so the order of corners within a face does not matter.
        Vector3 corner[2][2];
        for (std::size_t i = face * 4; i < face * 4 + 4; ++i) {
            corner[static_cast<int>(cube->UVs()[i].x)][static_cast<int>(cube->UVs()[i].y)] = cube->Vertices()[i];
        }
        const Vector3 right = corner[1][0] - corner[0][0];
        const Vector3 up = corner[0][1] - corner[0][0];
        // Both edges are one unit long and at right angles, so the cross product already has
        // length 1 and can be compared without normalising.
        EXPECT_THAT(Vector3::Cross(up, right), IsNearVector(cube->Normals()[face * 4], 1e-6f)) << "face " << face;
    }
}

TEST(CubePrimitiveTest, CubeIsOneSharedMeshWhileNewCubeIsAPrivateCopy) {
    // Two calls give the same pointer, so whoever changes this mesh changes it for everyone.
    // NewCube is the one to use for editing.
    EXPECT_EQ(Primitives::Cube(), Primitives::Cube());

    const auto own = Primitives::NewCube();
    EXPECT_NE(own, Primitives::Cube());
    EXPECT_EQ(own->Vertices(), Primitives::Cube()->Vertices());
    // Moves all the private cube's vertices to one point. The shared cube's bounds and first
    // vertex must not follow.
    own->SetVertices(std::vector<Vector3>(24, Vector3::One()));
    EXPECT_EQ(Primitives::Cube()->Bounds().size, Vector3::One());
    EXPECT_EQ(Primitives::Cube()->Vertices()[0], Primitives::NewCube()->Vertices()[0]);
}

// ---- Round shapes --------------------------------------------------------------------

struct RoundCase {
    const char* name;
    // A function pointer rather than a finished mesh, so the test can call it twice and see that
    // both calls return the same object.
    std::shared_ptr<Mesh> (*make)();
};

class RoundPrimitiveTest : public ::testing::TestWithParam<RoundCase> {};

// The winding is checked in two steps: first against the stored normals, then against the
// direction away from the origin. The first alone would pass a shape turned inside out together
// with its normals.
TEST_P(RoundPrimitiveTest, IsAUnitShapeAlongZWhoseTrianglesFaceTheirNormalsOutwards) {
    const std::shared_ptr<Mesh> mesh = GetParam().make();
    EXPECT_EQ(mesh->Name(), GetParam().name);
    EXPECT_EQ(mesh, GetParam().make()) << "one shared mesh";
    EXPECT_THAT(mesh->Bounds().Min(), IsNearVector(Vector3{-0.5f, -0.5f, -0.5f}, 1e-5f));
    EXPECT_THAT(mesh->Bounds().Max(), IsNearVector(Vector3{0.5f, 0.5f, 0.5f}, 1e-5f));
    const auto& indices = mesh->GetIndices(0);
    ASSERT_FALSE(indices.empty());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& a = mesh->Vertices()[indices[i]];
        const Vector3 face = Vector3::Cross(mesh->Vertices()[indices[i + 1]] - a, mesh->Vertices()[indices[i + 2]] - a);
        // Smooth sides: a corner's normal is the average of its faces, never turned away.
        for (std::size_t corner = 0; corner < 3; ++corner)
            EXPECT_GT(Vector3::Dot(face.Normalized(), mesh->Normals()[indices[i + corner]]), 0.9f)
                << "triangle " << i / 3;
        // Outwards: from the axis towards the triangle, or from the middle towards a cap.
        const Vector3 centroid = (a + mesh->Vertices()[indices[i + 1]] + mesh->Vertices()[indices[i + 2]]) / 3.0f;
        // The origin lies inside the shape, so an outward face has a positive dot product with its
        // own centre. The comparison is strict, so a triangle without area, whose cross product is
        // zero, fails as well.
        EXPECT_GT(Vector3::Dot(face, centroid), 0.0f) << "triangle " << i / 3;
    }
}

// The name doubles as the expected mesh name and as the test's suffix, so it has to consist of
// characters that GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Shapes, RoundPrimitiveTest,
                         ::testing::Values(RoundCase{"Cylinder", &Primitives::Cylinder},
                                           RoundCase{"Cone", &Primitives::Cone}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---- Bounds and normals --------------------------------------------------------------

TEST(MeshTest, SettingVerticesKeepsTheBoundsUpToDate) {
    Mesh mesh;
    EXPECT_EQ(mesh.Bounds(), Bounds{});
    mesh.SetVertices({{1, 2, 3}, {-1, 0, 5}, {0, 4, 4}});
    EXPECT_EQ(mesh.Bounds().Min(), (Vector3{-1, 0, 3}));
    EXPECT_EQ(mesh.Bounds().Max(), (Vector3{1, 4, 5}));
    mesh.SetVertices({{7, 7, 7}});
    // A single vertex gives a box of no size at that vertex, not one stretched to include the
    // origin. Without vertices the bounds go back to the default, as the next step shows.
    EXPECT_EQ(mesh.Bounds(), (Bounds{{7, 7, 7}, Vector3::Zero()}));
    mesh.SetVertices({});
    EXPECT_EQ(mesh.Bounds(), Bounds{});
}

TEST(MeshTest, RecalculateNormalsReproducesTheCubesFlatNormals) {
    auto cube = Primitives::NewCube();
    // Copied by value, because the next line empties the array that the mesh holds. The private
    // cube is used since the shared one must keep its normals.
    const std::vector<Vector3> expected = cube->Normals();
    // An empty array is accepted although its length differs from the vertex count: it means that
    // the mesh has no normals.
    cube->SetNormals({});
    ASSERT_TRUE(cube->Normals().empty());
    cube->RecalculateNormals();
    ASSERT_EQ(cube->Normals().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_THAT(cube->Normals()[i], IsNearVector(expected[i], 1e-6f));
}

TEST(MeshTest, RecalculateNormalsSmoothsSharedVerticesAndLeavesUnusedOnesZero) {
    // Two faces folded along the edge from (0,0,0) to (0,1,0): one facing -Z, one facing -X.
    Mesh fold;
    fold.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {9, 9, 9}});
    // The winding gives (0, 0, -1) for the first triangle and (-1, 0, 0) for the second. Vertices
    // 0 and 1 belong to both, vertices 2 and 3 to one each, and vertex 4 to none.
    fold.SetIndices(0, {0, 1, 2, 0, 3, 1});
    fold.RecalculateNormals();
    const float diagonal = 1.0f / std::sqrt(2.0f);
    // Both faces meet at vertex 0, so their normals add up to (-1, 0, -1), which is scaled to unit
    // length by 1 / sqrt(2).
    EXPECT_THAT(fold.Normals()[0], IsNearVector(Vector3{-diagonal, 0, -diagonal}, 1e-5f));
    EXPECT_THAT(fold.Normals()[2], IsNearVector(Vector3{0, 0, -1}, 1e-5f));
    EXPECT_THAT(fold.Normals()[3], IsNearVector(Vector3{-1, 0, 0}, 1e-5f));
    // No triangle adds anything to this vertex, so its sum stays zero, and normalising it must not
    // turn it into something undefined.
    EXPECT_EQ(fold.Normals()[4], Vector3::Zero());
}

TEST(MeshTest, ClearLeavesOneEmptySubMeshAndKeepsTheName) {
    auto cube = Primitives::NewCube();
    // Raised to three so that the single sub-mesh found after Clear is a real reset and not simply
    // the count the cube began with.
    cube->SetSubMeshCount(3);
    cube->Clear();
    EXPECT_EQ(cube->Name(), "Cube");
    EXPECT_EQ(cube->VertexCount(), 0u);
    EXPECT_TRUE(cube->Normals().empty());
    EXPECT_TRUE(cube->UVs().empty());
    EXPECT_EQ(cube->SubMeshCount(), 1u);
    EXPECT_TRUE(cube->GetIndices(0).empty());
    EXPECT_EQ(cube->Bounds(), Bounds{});
}

TEST(MeshTest, SubMeshesShareTheVertexArrays) {
    Mesh mesh = Quad();
    mesh.SetSubMeshCount(2);
    mesh.SetIndices(1, {0, 2, 3});
    // Replaces the six indices that Quad put there rather than adding to them, so the total is 3 +
    // 3 = 6. Filling sub-mesh 1 first shows that the order does not matter.
    mesh.SetIndices(0, {0, 1, 2});
    EXPECT_THAT(mesh.GetIndices(0), ElementsAre(0u, 1u, 2u));
    EXPECT_THAT(mesh.GetIndices(1), ElementsAre(0u, 2u, 3u));
    EXPECT_EQ(mesh.IndexCount(), 6u);
}

// ---- Refused changes -----------------------------------------------------------------

struct RefusedIndicesCase {
    std::string name;
    std::size_t subMesh;
    std::vector<std::uint32_t> indices;
    std::string reason;
};

// Test names carry the case; failure messages too.
void PrintTo(const RefusedIndicesCase& c, std::ostream* out) { *out << c.name; }

class RefusedIndicesTest : public ::testing::TestWithParam<RefusedIndicesCase> {};

TEST_P(RefusedIndicesTest, LogsAnErrorAndLeavesTheTrianglesAsTheyWere) {
    Mesh quad = Quad();
    // Started after the quad is built, so that the log holds only what the refused call writes.
    LogCapture log;
    quad.SetIndices(GetParam().subMesh, GetParam().indices);
    // ElementsAre with one matcher also demands that nothing else was logged: one refusal, one
    // line.
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Error, HasSubstr(GetParam().reason))));
    EXPECT_THAT(quad.GetIndices(0), ElementsAre(0u, 1u, 2u, 0u, 2u, 3u));
    EXPECT_EQ(quad.SubMeshCount(), 1u);
}

// Each case breaks one rule and keeps the others. With four vertices the highest valid index is 3,
// four indices leave one over after a whole triangle, and a quad with one sub-mesh has no number
// 1.
INSTANTIATE_TEST_SUITE_P(
    Mesh, RefusedIndicesTest,
    ::testing::Values(RefusedIndicesCase{"IndexPastTheLastVertex", 0, {0, 1, 4}, "uses vertex 4 but the mesh has 4"},
                      RefusedIndicesCase{"PartialTriangle", 0, {0, 1, 2, 3}, "not whole triangles"},
                      RefusedIndicesCase{"UnknownSubMesh", 1, {0, 1, 2}, "no sub-mesh 1 (it has 1)"}),
    [](const auto& test) { return test.param.name; });

TEST(MeshTest, ReadingAnUnknownSubMeshLogsAndGivesNoTriangles) {
    const Mesh quad = Quad();
    LogCapture log;
    // Reading past the last sub-mesh gives an empty list, so a loop over the triangles simply does
    // nothing, and the mistake shows up in the log.
    EXPECT_TRUE(quad.GetIndices(5).empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "Mesh 'Quad': there is no sub-mesh 5 (it has 1).")) << log;
}

TEST(MeshTest, AttributeArraysOfTheWrongLengthAreRefused) {
    Mesh quad = Quad();
    LogCapture log;
    // One normal and two UVs are too few for four vertices, and five colours are too many, so both
    // directions are covered. Each call logs its own error, which makes three.
    quad.SetNormals({{0, 0, -1}});
    quad.SetUVs({{0, 0}, {1, 1}});
    quad.SetColors(std::vector<Color32>(5));
    EXPECT_TRUE(quad.Normals().empty());
    EXPECT_TRUE(quad.UVs().empty());
    EXPECT_TRUE(quad.Colors().empty());
    EXPECT_TRUE(log.Contains(
        LogType::Error, "Mesh 'Quad': 1 normals for 4 vertices; the normals are unchanged. Set the vertices first."))
        << log;
    EXPECT_EQ(log.Messages(LogType::Error).size(), 3u) << log;
}

TEST(MeshTest, FewerVerticesDropTheTrianglesAndArraysThatNoLongerFit) {
    Mesh quad = Quad();
    quad.SetSubMeshCount(2);
    // Sub-mesh 1 keeps to vertices 0 to 2 while sub-mesh 0 uses vertex 3, so losing the last
    // vertex must empty one and spare the other.
    quad.SetIndices(1, {0, 1, 2});
    quad.SetIndices(0, {0, 2, 3});
    quad.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    LogCapture log;
    // Index 3 now points past the end, and four UVs no longer match three vertices. Both are
    // dropped in this one call, which sums them up in a single warning.
    quad.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(quad.GetIndices(0).empty()) << "used vertex 3";
    EXPECT_THAT(quad.GetIndices(1), ElementsAre(0u, 1u, 2u));
    EXPECT_TRUE(quad.UVs().empty());
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u) << log;
}

TEST(MeshTest, RefillingAfterClearWritesNoWarnings) {
    Mesh quad = Quad();
    LogCapture log;
    // Clearing first drops the old triangles, so the smaller vertex array has nothing left to
    // invalidate. The vertices must come next, because normals and indices are both checked
    // against their count.
    quad.Clear();
    quad.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    quad.SetNormals(std::vector<Vector3>(3, Vector3::Back()));
    quad.SetIndices(0, {0, 1, 2});
    EXPECT_TRUE(log.Empty()) << log;
    EXPECT_TRUE(FacesAgreeWithNormals(quad));
}

}  // namespace
}  // namespace Veltra
