#include "destruction/LevelStage.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "destruction/LevelWall.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace Ferrox {

namespace {

struct Extent {
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float minY = std::numeric_limits<float>::max();
};

// The wall's cubes are its root's children; their centres span the wall.
Extent ExtentOf(const Veltra::SceneObject& root) {
    Extent extent;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const Veltra::Vector3 position = root.GetChild(i).GetTransform().Position();
        extent.minX = std::min(extent.minX, position.x);
        extent.maxX = std::max(extent.maxX, position.x);
        extent.minY = std::min(extent.minY, position.y);
    }
    if (root.ChildCount() == 0) extent = {0.0f, 0.0f, 0.0f};
    return extent;
}

}  // namespace

void LevelStage::Build(Veltra::Scene& scene, const LevelWall& wall) {
    const Extent extent = ExtentOf(wall.GetSceneObject());
    // Cubes are unit cubes: the wall's bottom face is half a unit below the lowest centre.
    const float floorTop = extent.minY - 0.5f;
    const float width = extent.maxX - extent.minX + 1.0f + 2.0f * FloorMargin;
    const float depth = 2.0f * FloorMargin;

    Veltra::SceneObject& floor = scene.CreateObject(FloorName);
    floor.GetTransform().SetPosition({(extent.minX + extent.maxX) * 0.5f, floorTop - 0.5f, 0.0f});
    floor.GetTransform().SetLocalScale({width, 1.0f, depth});
    floor.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
    auto material = std::make_shared<Veltra::Material>();
    material->SetName("Floor");
    material->SetColor({0.55f, 0.53f, 0.5f, 1.0f});
    floor.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(material);
    floor.AddComponent<Veltra::BoxCollider>();

    Veltra::SceneObject& spawn = scene.CreateObject(SpawnPointName);
    spawn.GetTransform().SetPosition({extent.minX - 0.5f - SpawnDistance, floorTop, 0.0f});
}

}  // namespace Ferrox
