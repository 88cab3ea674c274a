#include "app/TestWallScenes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Primitives.h"

namespace Ferrox {

namespace {

using Veltra::Vector3;

struct WallSize {
    const char* scene;
    int columns;
    int rows;
};

constexpr WallSize Sizes[] = {
    {"TestWall1000", 40, 25},
    {"TestWall10000", 125, 80},
    {"TestWall50000", 250, 200},
};

// The largest level's wall in play: 128 x 128 cubes with bodies, as a level has them, and a
// block of 40 x 25 in the middle knocked loose at the first frame, falling and piling up
// in front of the wall for the next seconds.
constexpr WallSize FallingWall{"TestWall128Falling", 128, 128};
constexpr int LooseColumns = 40;
constexpr int LooseRows = 25;

// Knocks its cubes loose at start, each pushed out of the wall a little differently.
class Avalanche final : public Veltra::Component {
public:
    std::vector<Veltra::Handle<Veltra::Rigidbody>> bodies;

    void Start() override {
        Veltra::Random& random = Veltra::Engine::Current().GetRandom();
        for (const auto& handle : bodies) {
            Veltra::Rigidbody* body = handle.Get();
            if (!body) continue;
            body->SetKinematic(false);
            body->SetVelocity({random.Range(-1.5f, 1.5f), random.Range(0.0f, 2.0f), -random.Range(2.0f, 6.0f)});
        }
    }
};

std::vector<std::shared_ptr<Veltra::Material>> WallPalette() {
    const Veltra::Color colors[] = {
        {0.86f, 0.22f, 0.18f, 1.0f},  // red
        {0.96f, 0.74f, 0.16f, 1.0f},  // yellow
        {0.18f, 0.45f, 0.85f, 1.0f},  // blue
        {0.22f, 0.68f, 0.34f, 1.0f},  // green
    };
    std::vector<std::shared_ptr<Veltra::Material>> palette;
    for (const Veltra::Color& color : colors) palette.push_back(std::make_shared<Veltra::Material>("Wall", color));
    return palette;
}

Veltra::SceneObject& AddCube(Veltra::Scene& scene, const char* name, Veltra::SceneObject* parent,
                             std::shared_ptr<Veltra::Material> material) {
    Veltra::SceneObject& object = scene.CreateObject(name);
    if (parent) object.SetParent(parent, false);
    object.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
    object.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(std::move(material));
    return object;
}

// What a fight puts on top of the wall: a hit flash on one cube (transparent) and
// sparks at the spawn point (particles), so both kinds show in the test pictures.
void AddEffects(Veltra::Scene& scene, Veltra::SceneObject& spawn, const Vector3& flashedCube) {
    auto flashMaterial = std::make_shared<Veltra::Material>("HitFlash", Veltra::Color{1.0f, 1.0f, 1.0f, 0.5f},
                                                            Veltra::RenderMode::Transparent);
    auto& flash = AddCube(scene, "HitFlash", nullptr, flashMaterial);
    flash.GetTransform().SetLocalPosition(flashedCube);
    flash.GetTransform().SetLocalScale(Vector3::One() * 1.15f);
    Veltra::SceneObject& sparks = scene.CreateObject("Sparks");
    sparks.SetParent(&spawn, false);
    Veltra::ParticleSystem::Settings settings;
    settings.burstCount = 40;
    settings.duration = 0.4f;
    settings.startSpeed = {2.0f, 6.0f};
    settings.startSize = {0.15f, 0.35f};
    settings.startLifetime = {0.4f, 0.9f};
    settings.gravity = {0.0f, -6.0f, 0.0f};
    settings.startColor = {1.0f, 0.85f, 0.3f, 1.0f};
    settings.endColor = {0.9f, 0.2f, 0.05f, 0.0f};
    settings.looping = true;
    settings.playOnStart = true;
    auto& system = sparks.AddComponent<Veltra::ParticleSystem>();
    system.SetSettings(settings);
}

// Bands of colour in rings round the wall's middle, so any part of it shows several.
// With bodies, every cube stands as a level's cubes do (kinematic, box collider) on a
// floor that collides.
void BuildTestWall(Veltra::Scene& scene, const WallSize& size, bool withBodies = false) {
    const auto palette = WallPalette();
    Veltra::SceneObject& root = scene.CreateObject("Wall");
    const float left = -static_cast<float>(size.columns) * 0.5f;
    for (int column = 0; column < size.columns; ++column) {
        for (int row = 0; row < size.rows; ++row) {
            const int ring = std::max(std::abs(2 * column - size.columns), std::abs(2 * row - size.rows)) / 6;
            auto& cube = AddCube(scene, "Cube", &root, palette[static_cast<std::size_t>(ring) % palette.size()]);
            cube.GetTransform().SetLocalPosition(
                {left + static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f, 0.0f});
            if (!withBodies) continue;
            cube.AddComponent<Veltra::Rigidbody>().SetKinematic(true);
            cube.AddComponent<Veltra::BoxCollider>();
        }
    }
    auto floorMaterial = std::make_shared<Veltra::Material>("Floor", Veltra::Color{0.55f, 0.53f, 0.5f, 1.0f});
    auto& floor = AddCube(scene, "Floor", nullptr, floorMaterial);
    const float width = static_cast<float>(size.columns) * 1.6f + 20.0f;
    floor.GetTransform().SetLocalScale({width, 1.0f, static_cast<float>(size.rows) + 20.0f});
    floor.GetTransform().SetLocalPosition({-static_cast<float>(size.columns) * 0.25f, -0.5f, 0.0f});
    if (withBodies) floor.AddComponent<Veltra::BoxCollider>();
    Veltra::SceneObject& spawn = scene.CreateObject("SpawnPoint");
    spawn.GetTransform().SetLocalPosition({left - 8.0f, 2.0f, 0.0f});
    AddEffects(scene, spawn, {left + 3.5f, static_cast<float>(size.rows) - 3.5f, 0.0f});
}

void BuildFallingWall(Veltra::Scene& scene) {
    BuildTestWall(scene, FallingWall, true);
    const Veltra::SceneObject& wall = *scene.FindRoot("Wall");
    auto& avalanche = scene.CreateObject("Avalanche").AddComponent<Avalanche>();
    const int firstColumn = (FallingWall.columns - LooseColumns) / 2;
    for (int column = firstColumn; column < firstColumn + LooseColumns; ++column)
        for (int row = 0; row < LooseRows; ++row) {
            const auto index = static_cast<std::size_t>(column * FallingWall.rows + row + FallingWall.rows / 3);
            avalanche.bodies.emplace_back(wall.GetChild(index).GetComponent<Veltra::Rigidbody>());
        }
}

}  // namespace

void TestWallScenes::RegisterAll(Veltra::SceneManager& scenes) {
    for (const WallSize& wall : Sizes)
        scenes.Register(wall.scene, [wall](Veltra::Scene& scene) { BuildTestWall(scene, wall); });
    scenes.Register(FallingWall.scene, BuildFallingWall);
}

}  // namespace Ferrox
