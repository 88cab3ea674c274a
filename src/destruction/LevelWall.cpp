/*
 * Turns a decoded level into a standing wall. Load fetches the level's text, has LevelWallData
 * decode it, logs a refusal or a picture warning, picks the scene and hands over to Build. Build
 * puts the voxelizer, the controller and the LevelWall on one root object, which is how the
 * accessors at the end find their siblings. The cubes are then generated, lifted onto the ground
 * and set up, in that order.
 */
#include "destruction/LevelWall.h"

#include <cassert>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "destruction/DestructionController.h"
#include "destruction/LevelWallData.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"
#include "tools/Voxelizer.h"

namespace Ferrox {

namespace {

// These settings must be in place before GenerateVoxel runs. The excluded colours come from data,
// already parsed, and not from the strings in the wall settings.
void Configure(Voxelizer& voxelizer, const LevelWallData& data) {
    const LevelWallSettings& wall = data.file.wall;
    voxelizer.imageToTrasform = data.image;
    voxelizer.materialReference = std::make_shared<Veltra::Material>("Wall");
    voxelizer.excludeWhite = wall.excludeWhite;
    voxelizer.excludeBlack = wall.excludeBlack;
    voxelizer.excludeAlpha = wall.excludeAlpha;
    voxelizer.alphaThreshold = wall.alphaThreshold;
    voxelizer.excludeColors = data.excludeColors;
    voxelizer.verticalPosition = wall.verticalPosition;
    voxelizer.singleObject = wall.singleObject;
}

// The grid is centred on the root, and a picture's bottom rows may be empty: lift the
// wall until whatever was built rests on y = 0.
void StandOnTheGround(Veltra::SceneObject& root) {
    // Stays empty when nothing was drawn, and the root is then not moved. With a lowest bottom
    // face at y = -3.5 the root goes up by 3.5.
    std::optional<float> lowest;
    for (const Veltra::MeshRenderer* renderer : root.GetComponentsInChildren<Veltra::MeshRenderer>(true)) {
        const float bottom = renderer->Bounds().Min().y;
        if (!lowest || bottom < *lowest) lowest = bottom;
    }
    if (lowest) root.GetTransform().Translate({0.0f, -*lowest, 0.0f});
}

}  // namespace

LevelWall& LevelWall::Build(Veltra::Scene& scene, const LevelWallData& data) {
    // Opened before the root exists and held until the return, so no component wakes while its
    // fields are unset or the cubes are missing.
    Veltra::World::BuildScope scope(Veltra::Engine::Current().GetWorld());
    Veltra::SceneObject& root = scene.CreateObject(RootName);

    auto& voxelizer = root.AddComponent<Voxelizer>();
    Configure(voxelizer, data);
    auto& controller = root.AddComponent<DestructionController>();
    controller.cubeConfig = std::make_shared<CubeConfig>(data.file.cubeConfig);
    controller.defaultCubeHealth = data.file.defaultCubeHealth;
    auto& wall = root.AddComponent<LevelWall>();
    // The wall keeps its own copy, because data belongs to the caller and File() is still read
    // after it is gone.
    wall.file_ = data.file;

    // Lifting needs the renderers that generation makes, and it comes before SetupCubes so that
    // the cubes are prepared at their final height.
    voxelizer.GenerateVoxel();
    StandOnTheGround(root);
    controller.SetupCubes();
    return wall;
}

LevelWall* LevelWall::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = Veltra::Resources::LoadText(resourcePath);
    // This text is reported only when no file could be loaded; otherwise Decode gets the same
    // string for its own reason.
    std::string error = "the level file cannot be read";
    std::optional<LevelWallData> data = text ? LevelWallData::Decode(*text, error) : std::nullopt;
    if (!data) {
        Veltra::Log::Error(fmt::format("Level \"{}\": {}; no wall is built.", resourcePath, error));
        return nullptr;
    }
    const std::string fileName = std::string(resourcePath) + Veltra::Resources::DefaultExtension;
    if (const std::string warning = LevelWallData::SemiTransparentWarning(fileName, *data); !warning.empty())
        Veltra::Log::Warning(warning);
    Veltra::World& world = Veltra::Engine::Current().GetWorld();
    if (!world.ActiveScene()) world.SetActiveScene(world.CreateScene("Level"));
    return &Build(*world.ActiveScene(), *data);
}

DestructionController& LevelWall::Controller() const {
    auto* controller = GetComponent<DestructionController>();
    assert(controller && "LevelWall: the wall's root has lost its DestructionController");
    return *controller;
}

Voxelizer& LevelWall::Generator() const {
    auto* voxelizer = GetComponent<Voxelizer>();
    assert(voxelizer && "LevelWall: the wall's root has lost its Voxelizer");
    return *voxelizer;
}

}  // namespace Ferrox
