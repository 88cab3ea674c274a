// What `ferrox voxelize` prints: the cubes of a build in order, and the materials.

#include <string>

#include <gtest/gtest.h>

#include "tools/VoxelReport.h"
#include "tools/VoxelizerFixture.h"

namespace Ferrox::Testing {
namespace {

class VoxelReportTest : public VoxelizerFixture {};

TEST_F(VoxelReportTest, TheJsonListsTheCubesInBuildOrder) {
    // Bottom row first: red, clear, red, then green, green and a blue at alpha 128. The clear
    // pixel at column 1, row 0 drops out, so 6 pixels give 5 cubes.
    UsePicture(3, 2, {Red, Clear, Red, Green, Green, Veltra::Color32{0, 0, 255, 128}});
    voxelizer.excludeAlpha = true;

    const VoxelReport report = VoxelReport::Build(voxelizer);

    // Positions are column - 3/2 and row - 2/2, so column 2, row 0 stands at (0.5, -1, 0). The
    // colour's last two hex digits are its alpha: 128 is written as 80.
    EXPECT_EQ(report.ToJson(),
              R"({"cubes": [{"column": 0, "row": 0, "position": [-1.5, -1, 0], "color": "FF0000FF"}, )"
              R"({"column": 0, "row": 1, "position": [-1.5, 0, 0], "color": "00FF00FF"}, )"
              R"({"column": 1, "row": 1, "position": [-0.5, 0, 0], "color": "00FF00FF"}, )"
              R"({"column": 2, "row": 0, "position": [0.5, -1, 0], "color": "FF0000FF"}, )"
              R"({"column": 2, "row": 1, "position": [0.5, 0, 0], "color": "0000FF80"}], "materials": 3})");
    EXPECT_EQ(report.ToText(), "Cubes: 5\nMaterials: 3\n");
}

TEST_F(VoxelReportTest, AMergedBuildAlsoCountsItsSubMeshes) {
    UsePicture(3, 1, {Red, Green, Red});
    voxelizer.singleObject = true;

    const VoxelReport report = VoxelReport::Build(voxelizer);

    // The three cubes are still reported although merging leaves the generator without children;
    // red and green give one sub-mesh each.
    EXPECT_EQ(report.cubes.size(), 3u);
    ASSERT_TRUE(report.subMeshes.has_value());
    EXPECT_EQ(*report.subMeshes, 2u);
    EXPECT_EQ(generator.ChildCount(), 0u);
    // The closing brace is part of the text searched for, so "submeshes" must be the last key.
    EXPECT_NE(report.ToJson().find(R"("materials": 2, "submeshes": 2})"), std::string::npos) << report.ToJson();
    EXPECT_EQ(report.ToText(), "Cubes: 3\nMaterials: 2\nSub-meshes: 2\n");
}

TEST_F(VoxelReportTest, ANothingBuildIsAnEmptyList) {
    UsePicture(1, 1, {Clear});
    voxelizer.excludeAlpha = true;

    // Without a merge there is no "submeshes" key, not even for an empty build.
    EXPECT_EQ(VoxelReport::Build(voxelizer).ToJson(), R"({"cubes": [], "materials": 0})");
}

}  // namespace
}  // namespace Ferrox::Testing
