// A loaded level has a floor under its wall and a spawn point to its left: where exactly,
// for walls of known size, and that the shipped levels get them.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "destruction/LevelScenes.h"
#include "destruction/LevelStage.h"
#include "destruction/LevelWall.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace Ferrox {
namespace {

using Veltra::Vector3;

// A wall of columns x rows unit cubes, cube (c, r) at (c, r, 0) from its root, and the
// stage it gets. The floor reaches 20 beyond the cubes' faces left and right and is 40
// deep; the spawn point stands 12 left of the wall's left face, on the floor.
struct StageCase {
    const char* name;
    Vector3 rootPosition;
    int columns;
    int rows;
    Vector3 floorCentre;
    Vector3 floorScale;
    Vector3 spawnPoint;

    friend void PrintTo(const StageCase& stage, std::ostream* out) { *out << stage.name; }
};

class LevelStageOfAWallTest : public Veltra::Testing::EngineFixture, public ::testing::WithParamInterface<StageCase> {
protected:
    Veltra::Scene& BuildStage() {
        Veltra::Scene& scene = GetWorld().CreateScene("Stage");
        Veltra::SceneObject& root = scene.CreateObject(LevelWall::RootName);
        root.GetTransform().SetPosition(GetParam().rootPosition);
        for (int c = 0; c < GetParam().columns; ++c)
            for (int r = 0; r < GetParam().rows; ++r) {
                Veltra::SceneObject& cube = GetWorld().CreateObject("Cube", &root);
                cube.GetTransform().SetLocalPosition({static_cast<float>(c), static_cast<float>(r), 0.0f});
            }
        LevelStage::Build(scene, root.AddComponent<LevelWall>());
        return scene;
    }
};

TEST_P(LevelStageOfAWallTest, TheFloorAndTheSpawnPointStandWhereTheWallsSizeSays) {
    Veltra::Scene& scene = BuildStage();
    const Veltra::SceneObject* floor = scene.FindRoot(LevelStage::FloorName);
    const Veltra::SceneObject* spawn = scene.FindRoot(LevelStage::SpawnPointName);
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(spawn, nullptr);

    EXPECT_EQ(floor->GetTransform().Position(), GetParam().floorCentre);
    EXPECT_EQ(floor->GetTransform().LocalScale(), GetParam().floorScale);
    EXPECT_EQ(spawn->GetTransform().Position(), GetParam().spawnPoint);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, LevelStageOfAWallTest,
    ::testing::Values(
        // Centres from x = 2 to 6 and y = 1 up: faces from x = 1.5 to 6.5, bottom at y = 0.5.
        StageCase{"FiveByThreeAwayFromTheOrigin",
                  {2.0f, 1.0f, 0.0f},
                  5,
                  3,
                  {4.0f, 0.0f, 0.0f},
                  {45.0f, 1.0f, 40.0f},
                  {-10.5f, 0.5f, 0.0f}},
        StageCase{"OneCubeLeftOfTheOrigin",
                  {-3.0f, 0.0f, 0.0f},
                  1,
                  1,
                  {-3.0f, -1.0f, 0.0f},
                  {41.0f, 1.0f, 40.0f},
                  {-15.5f, -0.5f, 0.0f}},
        // Nothing to measure: the stage is laid out as for one cube at the origin.
        StageCase{
            "NoCubes", {5.0f, 5.0f, 0.0f}, 0, 0, {0.0f, -1.0f, 0.0f}, {41.0f, 1.0f, 40.0f}, {-12.5f, -0.5f, 0.0f}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class LevelStageTest : public Veltra::Testing::EngineFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(LevelStageTest, TheFloorCarriesTheWallAndTheSpawnPointStandsToItsLeft) {
    LevelScenes::RegisterAll(GetEngine().GetScenes());
    Veltra::Scene* scene = GetEngine().GetScenes().LoadScene(GetParam());
    ASSERT_NE(scene, nullptr);
    Veltra::SceneObject* floor = scene->FindRoot(LevelStage::FloorName);
    Veltra::SceneObject* spawn = scene->FindRoot(LevelStage::SpawnPointName);
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(spawn, nullptr);
    EXPECT_NE(floor->GetComponent<Veltra::BoxCollider>(), nullptr);
    EXPECT_NE(floor->GetComponent<Veltra::MeshRenderer>(), nullptr);

    // The lowest cubes rest on y = 0, and so does the floor's top face.
    const float floorTop = floor->GetTransform().Position().y + floor->GetTransform().LossyScale().y * 0.5f;
    EXPECT_NEAR(floorTop, 0.0f, 1e-4f);
    EXPECT_NEAR(spawn->GetTransform().Position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(spawn->GetTransform().Position().z, 0.0f, 1e-4f);

    const Veltra::SceneObject* wall = scene->FindRoot("Wall");
    ASSERT_NE(wall, nullptr);
    for (std::size_t i = 0; i < wall->ChildCount(); ++i)
        ASSERT_LT(spawn->GetTransform().Position().x,
                  wall->GetChild(i).GetTransform().Position().x - LevelStage::SpawnDistance + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelStageTest, ::testing::Values("Heart", "Robot", "Castle"));

}  // namespace
}  // namespace Ferrox
