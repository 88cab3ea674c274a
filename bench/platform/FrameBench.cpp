// What a frame costs the engine itself, with many components that have nothing
// to do each frame (a wall of cubes) and a few that do.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "platform/core/Engine.h"
#include "support/AllocationCounter.h"

namespace {

class Idle : public Veltra::Component {};

class Ticking : public Veltra::Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
    Veltra::EngineOptions options;
    options.dataPath = std::filesystem::temp_directory_path() / "ferrox-bench";
    Veltra::Engine engine(options);
    Veltra::Scene& scene = engine.GetWorld().CreateScene("Bench");
    for (int i = 0; i < state.range(0); ++i) scene.CreateObject("Cube").AddComponent<Idle>();
    for (int i = 0; i < state.range(1); ++i) scene.CreateObject("Actor").AddComponent<Ticking>();
    engine.StepFrame(1.0f / 60.0f);

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) engine.StepFrame(1.0f / 60.0f);
    allocations.Report(state);
}
BENCHMARK(BM_FrameWithIdleComponents)
    ->ArgNames({"idle", "ticking"})
    ->Args({0, 100})
    ->Args({50000, 100})
    ->Args({50000, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Leaving a level destroys every root of its scene; many roots must not cost
// more than many children.
void BM_UnloadSceneOfManyRoots(benchmark::State& state) {
    Veltra::EngineOptions options;
    options.dataPath = std::filesystem::temp_directory_path() / "ferrox-bench";
    Veltra::Engine engine(options);
    for (auto _ : state) {
        state.PauseTiming();
        Veltra::Scene& scene = engine.GetWorld().CreateScene("Level");
        for (int i = 0; i < state.range(0); ++i) scene.CreateObject("Cube").AddComponent<Idle>();
        state.ResumeTiming();
        engine.GetWorld().UnloadScene(scene);
        engine.GetWorld().RunDestruction();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UnloadSceneOfManyRoots)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

namespace {

// Clearing a wall removes every child of its root: at once by an authoring tool (the
// voxelizer rebuilding or merging), or at the end of the frame in play. Either way the
// cost per child must not grow with the wall.
Veltra::SceneObject& MakeWallRoot(Veltra::Engine& engine, std::int64_t children) {
    Veltra::SceneObject& root = engine.GetWorld().CreateObject("Wall");
    for (std::int64_t i = 0; i < children; ++i) engine.GetWorld().CreateObject("Cube", &root).AddComponent<Idle>();
    return root;
}

// Times clear(engine, root) on a fresh wall of state.range(0) children per iteration.
template <typename Clear>
void TimeWallClearing(benchmark::State& state, Clear clear) {
    Veltra::EngineOptions options;
    options.dataPath = std::filesystem::temp_directory_path() / "ferrox-bench";
    Veltra::Engine engine(options);
    for (auto _ : state) {
        state.PauseTiming();
        Veltra::SceneObject& root = MakeWallRoot(engine, state.range(0));
        state.ResumeTiming();
        clear(engine, root);
        state.PauseTiming();
        Veltra::Object::DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_DestroyWallChildrenImmediately(benchmark::State& state) {
    TimeWallClearing(state, [](Veltra::Engine& engine, Veltra::SceneObject& root) {
        engine.GetWorld().DestroyChildrenImmediate(root);
    });
}
BENCHMARK(BM_DestroyWallChildrenImmediately)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DestroyWallChildrenAtTheEndOfTheFrame(benchmark::State& state) {
    TimeWallClearing(state, [](Veltra::Engine& engine, Veltra::SceneObject& root) {
        for (std::size_t i = 0; i < root.ChildCount(); ++i) Veltra::Object::Destroy(root.GetChild(i));
        engine.GetWorld().RunDestruction();
    });
}
BENCHMARK(BM_DestroyWallChildrenAtTheEndOfTheFrame)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
