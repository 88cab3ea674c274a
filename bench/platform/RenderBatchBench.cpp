// What the renderer's CPU side costs each frame for a wall of cubes: turning the
// registered renderers into batches (no OpenGL involved), the wall standing
// (merged into chunks, or every cube an instance) or with cubes falling out of it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/gl/BatchBuilder.h"
#include "support/AllocationCounter.h"

namespace {

// A wall of cubes under one root, four shared materials, as the level walls are built.
void BuildWall(Veltra::Scene& scene, int cubes) {
    std::vector<std::shared_ptr<Veltra::Material>> palette;
    for (int i = 0; i < 4; ++i)
        palette.push_back(std::make_shared<Veltra::Material>("Wall", Veltra::Color{0.2f * float(i), 0.5f, 0.5f, 1.0f}));
    Veltra::SceneObject& root = scene.CreateObject("Wall");
    for (int i = 0; i < cubes; ++i) {
        Veltra::SceneObject& cube = scene.CreateObject("Cube");
        cube.SetParent(&root, false);
        cube.GetTransform().SetLocalPosition({float(i % 250), float(i / 250), 0.0f});
        cube.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
        cube.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(palette[static_cast<std::size_t>(i % 4)]);
    }
}

// An engine whose active scene holds a wall of `cubes`, and a batch builder for it.
struct WallScene {
    explicit WallScene(int cubes) : engine(Options()), scene(engine.GetWorld().CreateScene("Bench")) {
        engine.GetWorld().SetActiveScene(scene);
        BuildWall(scene, cubes);
    }
    static Veltra::EngineOptions Options() {
        Veltra::EngineOptions options;
        options.dataPath = std::filesystem::temp_directory_path() / "ferrox-bench";
        return options;
    }
    // The batches as seen from in front of the wall, or from the given eye.
    void Build(const Veltra::Vector3& eye = {0.0f, 50.0f, -300.0f},
               const Veltra::Vector3& forward = {0.0f, 0.0f, 1.0f}) {
        builder.Build(Veltra::RenderRegistry::Renderers(), Veltra::RenderRegistry::ParticleSystems(), cube, eye,
                      forward);
    }

    Veltra::Engine engine;
    Veltra::Scene& scene;
    Veltra::BatchBuilder builder;
    const std::shared_ptr<const Veltra::Mesh> cube = Veltra::Primitives::Cube();
};

// range(1): 1 merges the standing cubes into chunks, 0 draws every cube as an instance.
void BM_BatchWall(benchmark::State& state) {
    WallScene wall(static_cast<int>(state.range(0)));
    wall.builder.SetMergeStandingCubes(state.range(1) != 0);
    wall.Build();

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) {
        wall.Build();
        benchmark::DoNotOptimize(wall.builder.Instances().data());
    }
    allocations.Report(state);
    state.counters["instances"] = static_cast<double>(wall.builder.Instances().size());
    state.counters["batches"] = static_cast<double>(wall.builder.Batches().size());
}
BENCHMARK(BM_BatchWall)
    ->ArgNames({"cubes", "merged"})
    ->ArgsProduct({{1000, 10000, 50000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A cube leaves the standing wall every frame (moved out in front of it): its
// chunk is remade and it is drawn as an instance from then on.
void BM_BatchWallLosingCubes(benchmark::State& state) {
    WallScene wall(static_cast<int>(state.range(0)));
    wall.Build();
    const std::vector<Veltra::MeshRenderer*>& renderers = Veltra::RenderRegistry::Renderers();
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Veltra::Transform& moved = renderers[(next * 7919) % renderers.size()]->GetTransform();
        moved.Translate({0.25f, 0.0f, -2.0f});
        ++next;
        state.ResumeTiming();
        wall.Build();
        benchmark::DoNotOptimize(wall.builder.Instances().data());
    }
    state.counters["instances"] = static_cast<double>(wall.builder.Instances().size());
}
BENCHMARK(BM_BatchWallLosingCubes)->ArgName("cubes")->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// A steady frame as the window draws it, without the OpenGL calls: the engine's
// frame, the main camera and light, and the batches of a wall with sparks and a
// hit flash on it. allocs/iter is what our code allocates per frame.
void BM_SteadyFrameOfAWall(benchmark::State& state) {
    WallScene wall(static_cast<int>(state.range(0)));
    Veltra::Scene& scene = wall.scene;
    scene.CreateObject("Camera").AddComponent<Veltra::Camera>();
    scene.CreateObject("Sun").AddComponent<Veltra::Light>();
    auto flash =
        std::make_shared<Veltra::Material>("Flash", Veltra::Color{1, 1, 1, 0.5f}, Veltra::RenderMode::Transparent);
    Veltra::SceneObject& box = scene.CreateObject("Flash");
    box.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
    box.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(flash);
    Veltra::ParticleSystem::Settings sparks;
    sparks.burstCount = 40;
    sparks.looping = true;
    sparks.playOnStart = true;
    scene.CreateObject("Sparks").AddComponent<Veltra::ParticleSystem>().SetSettings(sparks);
    const auto frame = [&] {
        wall.engine.StepFrame(1.0f / 60.0f);
        const Veltra::Camera* camera = Veltra::Camera::Main();
        benchmark::DoNotOptimize(Veltra::Light::Main());
        wall.Build(camera->GetTransform().Position(), camera->GetTransform().Forward());
    };
    // Long enough for the sparks to have burst and died a few times.
    for (int i = 0; i < 180; ++i) frame();

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(wall.builder.Instances().data());
    }
    allocations.Report(state);
}
BENCHMARK(BM_SteadyFrameOfAWall)->ArgName("cubes")->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
