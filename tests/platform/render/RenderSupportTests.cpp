// Small pieces the renderer relies on: mesh versions and screenshot row order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/gl/GlScreenshot.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;

TEST(MeshVersionTest, EveryChangeOfGeometryGivesANewVersion) {
    // Works on a copy, so the changes do not reach the mesh that Cube hands out.
    Mesh mesh = *Primitives::Cube();
    std::vector<std::uint64_t> versions{mesh.Version()};
    // The same vertices are handed back: the version follows the act of setting and does not
    // depend on the content being different.
    mesh.SetVertices(mesh.Vertices());
    versions.push_back(mesh.Version());
    mesh.SetNormals(mesh.Normals());
    versions.push_back(mesh.Version());
    mesh.SetIndices(0, mesh.GetIndices(0));
    versions.push_back(mesh.Version());
    mesh.RecalculateNormals();
    versions.push_back(mesh.Version());
    mesh.SetSubMeshCount(2);
    versions.push_back(mesh.Version());
    mesh.Clear();
    versions.push_back(mesh.Version());
    // Versions must rise, not just differ. The number in the message is the place of the call,
    // from 1 for SetVertices to 6 for Clear.
    for (std::size_t i = 1; i < versions.size(); ++i) EXPECT_GT(versions[i], versions[i - 1]) << "change " << i;
}

TEST(MeshVersionTest, ARenameOrARefusedChangeKeepsTheVersion) {
    Mesh mesh = *Primitives::Cube();
    const std::uint64_t before = mesh.Version();
    mesh.SetName("Renamed");
    mesh.SetNormals({Vector3::Up()});  // wrong count: refused
    EXPECT_EQ(mesh.Version(), before);
}

// Both meshes are empty and alike, yet their versions differ, so a version also tells one mesh
// from another.
TEST(MeshVersionTest, TwoNewMeshesNeverShareAVersion) {
    const Mesh a;
    const Mesh b;
    EXPECT_NE(a.Version(), b.Version());
}

TEST(ScreenshotRowsTest, RowsAreTurnedUpsideDown) {
    // Three rows of two one-channel pixels.
    std::vector<std::uint8_t> pixels{1, 2, 3, 4, 5, 6};
    // A row is 2 * 1 = 2 bytes. The outer rows trade places and the middle one, 3 and 4, stays; a
    // second flip restores the start.
    GlScreenshot::FlipRows(pixels, 2, 3, 1);
    EXPECT_THAT(pixels, ElementsAre(5, 6, 3, 4, 1, 2));
    GlScreenshot::FlipRows(pixels, 2, 3, 1);
    EXPECT_THAT(pixels, ElementsAre(1, 2, 3, 4, 5, 6));
}

}  // namespace
}  // namespace Veltra
