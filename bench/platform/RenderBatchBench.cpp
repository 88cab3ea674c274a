// What the renderer's CPU side costs each frame for a wall of cubes: finding the
// renderers and turning them into instanced batches (no OpenGL involved).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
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

void BM_BatchWall(benchmark::State& state) {
    Veltra::EngineOptions options;
    options.dataPath = std::filesystem::temp_directory_path() / "ferrox-bench";
    Veltra::Engine engine(options);
    Veltra::World& world = engine.GetWorld();
    Veltra::Scene& scene = world.CreateScene("Bench");
    world.SetActiveScene(scene);
    BuildWall(scene, static_cast<int>(state.range(0)));
    Veltra::BatchBuilder builder;
    std::vector<Veltra::MeshRenderer*> renderers;
    std::vector<Veltra::ParticleSystem*> particles;
    const auto cube = Veltra::Primitives::Cube();
    const auto build = [&] {
        Veltra::BatchBuilder::Collect(world, renderers, particles);
        builder.Build(renderers, particles, cube, {0.0f, 50.0f, -300.0f}, {0.0f, 0.0f, 1.0f});
    };
    build();

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) {
        build();
        benchmark::DoNotOptimize(builder.Instances().data());
    }
    allocations.Report(state);
    state.counters["instances"] = static_cast<double>(builder.Instances().size());
}
BENCHMARK(BM_BatchWall)->ArgName("cubes")->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
