#pragma once
// An engine with what a wall needs around it: a fresh registry and pooler, the game's
// object templates (the shipped pool list names them all, the hit flash among them), and
// small walls built the way the voxelizer lays them out (children of one root, column by
// column from the left, each column from the bottom).

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/mediator/MC.h"
#include "data/SerializedObservableData.h"
#include "destruction/Cube.h"
#include "destruction/DestructionController.h"
#include "destruction/DestructionTemplates.h"
#include "flow/GameTemplates.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Ferrox::Testing {

class WallFixture : public Veltra::Testing::EngineFixture {
protected:
    WallFixture() {
        General::Mediator::MC::ResetForTesting();
        ObjectPool::ObjectPooler::ResetForTesting();
        GameTemplates::Register(GetEngine().GetTemplates());
    }
    ~WallFixture() override {
        GetEngine().Shutdown();
        ObjectPool::ObjectPooler::ResetForTesting();
        General::Mediator::MC::ResetForTesting();
    }

    // A root at origin with columns x rows unit cubes, cube (c, r) at (c, r, 0), set up.
    DestructionController& MakeWall(int columns, int rows, std::shared_ptr<CubeConfig> config = nullptr) {
        Veltra::SceneObject& root = MainScene().CreateObject("Wall");
        auto& controller = root.AddComponent<DestructionController>();
        if (config) controller.cubeConfig = std::move(config);
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) {
                Veltra::SceneObject& cube = GetWorld().CreateObject("Cube", &root);
                cube.GetTransform().SetLocalPosition({static_cast<float>(c), static_cast<float>(r), 0.0f});
                cube.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
                cube.AddComponent<Veltra::MeshRenderer>();
            }
        controller.SetupCubes();
        return controller;
    }

    // Setup and the first attempt, as the level session does them.
    DestructionController& MakePlayedWall(int columns, int rows, int targetPercent = 95) {
        DestructionController& controller = MakeWall(columns, rows);
        controller.Setup(targetPercent, progress);
        controller.ResetCubesTransformToRandomDefault();
        return controller;
    }

    static Cube& CubeAt(const DestructionController& controller, std::size_t index) {
        return *controller.AllCubes().at(index);
    }

    // Uses up the cube's health and shows the hit, as a projectile does.
    static void KnockLoose(Cube& cube, const Veltra::Vector3& force = Veltra::Vector3::Zero()) {
        cube.PreDamage(cube.Health() + 1.0f);
        cube.TakeDamage(force);
    }

    SerializedObservableData<float> progress;
    Veltra::Testing::LogCapture log;
};

}  // namespace Ferrox::Testing
