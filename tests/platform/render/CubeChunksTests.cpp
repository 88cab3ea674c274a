// Standing cubes merged into chunk meshes: only the faces that can be seen,
// each where its cube stands, and a cube that leaves takes its faces with it
// and uncovers its neighbours'. No OpenGL: the meshes are read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/render/Primitives.h"
#include "platform/render/gl/CubeChunks.h"
#include "platform/render/ChunkCoverage.h"

namespace Veltra {
namespace {

using Cells = std::set<std::array<int, 3>>;

class CubeChunksTest : public ::testing::Test {
protected:
    CubeChunks::Cell CellAt(int x, int y, int z) {
        return *chunks.CellOf(Matrix4x4::Translate({float(x), float(y), float(z)}), "Lit");
    }
    void Stand(int x, int y, int z) {
        ASSERT_TRUE(chunks.Add(CellAt(x, y, z), Color32{200, 40, 40, 255}));
        standing.insert({x, y, z});
    }
    void Leave(int x, int y, int z) {
        chunks.Remove(CellAt(x, y, z));
        standing.erase({x, y, z});
    }
    // A wall in the X-Y plane, columns [left, left + width), rows [0, height).
    void StandWall(int left, int width, int height) {
        for (int x = left; x < left + width; ++x)
            for (int y = 0; y < height; ++y) Stand(x, y, 0);
    }

    CubeChunks chunks{*Primitives::Cube()};
    Cells standing;
};

TEST_F(CubeChunksTest, AWallShowsItsFrontBackAndRimOnly) {
    StandWall(0, 4, 3);
    EXPECT_EQ(chunks.Rebuild(), 1u);
    const auto faces = Testing::FacesDrawn(chunks);
    EXPECT_EQ(faces, Testing::FacesToShow(standing));
    // 12 front, 12 back, 14 round the rim; every cube alone would be 72.
    EXPECT_EQ(faces.size(), 38u);
    EXPECT_EQ(chunks.Chunks()[0].mesh->IndexCount(), 38u * 6u);
    // A sub-mesh a side: 12 faces look to the front, 4 up.
    EXPECT_EQ(chunks.Chunks()[0].mesh->SubMeshCount(), 6u);
    for (std::size_t side = 0; side < 6; ++side) {
        const Vector3 normal = chunks.SideNormal(side);
        const std::size_t expected = normal.z != 0.0f ? 12u : normal.y != 0.0f ? 4u : 3u;
        EXPECT_EQ(chunks.Chunks()[0].mesh->GetIndices(side).size(), expected * 6u) << side;
    }
    // Faces of one colour on one plane share corners: 5 x 4 on the front and on the back.
    EXPECT_LT(chunks.Chunks()[0].mesh->VertexCount(), 38u * 4u);
}

TEST_F(CubeChunksTest, EachFaceKeepsItsCubesColourAndFacesOut) {
    Stand(0, 0, 0);
    ASSERT_TRUE(chunks.Add(CellAt(1, 0, 0), Color32{10, 20, 30, 255}));
    standing.insert({1, 0, 0});
    chunks.Rebuild();
    const Mesh& mesh = *chunks.Chunks()[0].mesh;
    for (std::size_t side = 0; side < mesh.SubMeshCount(); ++side) {
        const auto& indices = mesh.GetIndices(side);
        // Six indices a face; the face's centre says whose it is.
        for (std::size_t first = 0; first < indices.size(); first += 6) {
            float x = 0.0f;
            for (std::size_t k = 0; k < 6; ++k) x += mesh.Vertices()[indices[first + k]].x / 6.0f;
            const Color32 expected = x > 0.5f ? Color32{10, 20, 30, 255} : Color32{200, 40, 40, 255};
            for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(mesh.Colors()[indices[first + k]], expected) << first;
        }
        // Triangles wind as the cube's own, and face the side's way.
        for (std::size_t t = 0; t < indices.size(); t += 3) {
            const Vector3& a = mesh.Vertices()[indices[t]];
            const Vector3 out =
                Vector3::Cross(mesh.Vertices()[indices[t + 1]] - a, mesh.Vertices()[indices[t + 2]] - a);
            EXPECT_GT(Vector3::Dot(out, mesh.Normals()[indices[t]]), 0.0f) << t;
            EXPECT_EQ(mesh.Normals()[indices[t]], chunks.SideNormal(side));
        }
    }
}

TEST_F(CubeChunksTest, OnlyTheChunksACubeTouchesAreRemade) {
    StandWall(0, 96, 4);
    EXPECT_EQ(chunks.Rebuild(), 3u);
    EXPECT_EQ(chunks.Rebuild(), 0u) << "nothing changed";
    Leave(40, 2, 0);
    EXPECT_EQ(chunks.Rebuild(), 1u) << "inside the middle chunk";
    Leave(31, 1, 0);
    EXPECT_EQ(chunks.Rebuild(), 2u) << "on the border, its neighbour's face appears";
    Stand(31, 1, 0);
    EXPECT_EQ(chunks.Rebuild(), 2u);
    EXPECT_EQ(Testing::FacesDrawn(chunks), Testing::FacesToShow(standing));
}

TEST_F(CubeChunksTest, ATakenCellRefusesASecondCube) {
    Stand(3, 4, 0);
    EXPECT_FALSE(chunks.Add(CellAt(3, 4, 0), Color32{0, 0, 0, 255}));
    EXPECT_EQ(chunks.CellCount(), 1u);
}

struct PlacementCase {
    const char* name;
    Matrix4x4 model;
    bool standsOnAGrid;
};

class CubeChunksPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CubeChunksPlacementTest, OnlyUnrotatedUniformlyScaledCubesGetACell) {
    CubeChunks chunks(*Primitives::Cube());
    EXPECT_EQ(chunks.CellOf(GetParam().model, "Lit").has_value(), GetParam().standsOnAGrid);
}

INSTANTIATE_TEST_SUITE_P(
    Matrices, CubeChunksPlacementTest,
    ::testing::Values(
        PlacementCase{"Moved", Matrix4x4::Translate({3.5f, -2.0f, 7.25f}), true},
        PlacementCase{"Scaled", Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity(), Vector3::One() * 0.5f), true},
        PlacementCase{"TiltedAboutZ", Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 7), Vector3::One()),
                      false},
        PlacementCase{"StretchedLikeAFloor", Matrix4x4::TRS({0, -0.5f, 0}, Quaternion::Identity(), {40, 1, 20}),
                      false}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) { return param.param.name; });

TEST_F(CubeChunksTest, CubesOffEachOthersGridOrShaderDoNotHideEachOther) {
    const auto a = chunks.CellOf(Matrix4x4::Translate({0, 0, 0}), "Lit");
    const auto shifted = chunks.CellOf(Matrix4x4::Translate({1.5f, 0, 0}), "Lit");
    const auto unlit = chunks.CellOf(Matrix4x4::Translate({1, 0, 0}), "Unlit");
    const auto sameGrid = chunks.CellOf(Matrix4x4::Translate({1, 0, 0}), "Lit");
    ASSERT_TRUE(a && shifted && unlit && sameGrid);
    EXPECT_NE(a->grid, shifted->grid);
    EXPECT_NE(a->grid, unlit->grid);
    EXPECT_EQ(a->grid, sameGrid->grid);
    EXPECT_EQ(chunks.CentreOf(*shifted).x, 1.5f);
}

}  // namespace
}  // namespace Veltra
