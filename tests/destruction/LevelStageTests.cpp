// A loaded level has a floor under its wall and a spawn point to its left.

#include <gtest/gtest.h>

#include <string>

#include "destruction/LevelScenes.h"
#include "destruction/LevelStage.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace Ferrox {
namespace {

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
