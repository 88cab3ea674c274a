// What a level costs outside the physics step: loading one (its file and picture decoded,
// the wall voxelized and prepared, the stage built) for the smallest, the middle and the
// largest level; and a hole swallowing cubes, switched on (a money piece, a pop-up and
// the pay for each) against switched off (the cube only put away), per cube.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/mediator/MC.h"
#include "data/SerializedObservableData.h"
#include "data/db/PlayerDb.h"
#include "destruction/CubeHole.h"
#include "destruction/DestructionController.h"
#include "destruction/LevelScenes.h"
#include "flow/GameTemplates.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "support/AllocationCounter.h"
#include "support/BenchOptions.h"

namespace {

// Each run loads the level again in place of the one before, as the level flow does.
void BM_LoadLevel(benchmark::State& state, const char* scene) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    std::string error;
    const std::optional<Ferrox::LevelList> levels = Ferrox::LevelList::Load(error);
    if (!levels) std::abort();
    Ferrox::LevelScenes::RegisterAll(engine.GetScenes(), *levels);
    std::size_t cubes = 0;
    for (auto _ : state) {
        Veltra::Scene* loaded = engine.GetScenes().LoadScene(scene);
        if (!loaded) std::abort();
        cubes = loaded->FindRoot("Wall")->ChildCount();
    }
    state.counters["cubes"] = static_cast<double>(cubes);
    state.counters["per cube"] = benchmark::Counter(
        static_cast<double>(cubes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_LoadLevel, Heart, "Heart")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevel, Castle, "Castle")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevel, Galleon, "Galleon")->Unit(benchmark::kMillisecond);

constexpr int SwallowedCubes = 1000;

// A hole and 1,000 cubes knocked loose over it; each run swallows all of them, and a
// restart between runs (untimed) brings them back and empties the hole.
void BM_HoleSwallowsCubes(benchmark::State& state, bool switchedOn) {
    General::Mediator::MC::ResetForTesting();
    ObjectPool::ObjectPooler::ResetForTesting();
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Ferrox::GameTemplates::Register(engine.GetTemplates());
    Veltra::World& world = engine.GetWorld();
    world.SetActiveScene(world.CreateScene("Level"));
    General::Mediator::MC::Instance().Add(std::make_shared<Ferrox::PlayerDb>(), General::Mediator::SetMode::Force);

    Veltra::SceneObject& root = world.ActiveScene()->CreateObject("Wall");
    auto& wall = root.AddComponent<Ferrox::DestructionController>();
    for (int i = 0; i < SwallowedCubes; ++i) {
        Veltra::SceneObject& cube = world.CreateObject("Cube", &root);
        cube.GetTransform().SetLocalPosition({static_cast<float>(i / 40), static_cast<float>(i % 40), 0.0f});
        cube.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
        cube.AddComponent<Veltra::MeshRenderer>();
    }
    wall.SetupCubes();
    Ferrox::SerializedObservableData<float> progress;
    wall.Setup(100, progress);
    Veltra::SceneObject& holeObject = world.ActiveScene()->CreateObject("Hole");
    holeObject.AddComponent<Veltra::BoxCollider>().SetTrigger(true);
    auto& hole = holeObject.AddComponent<Ferrox::CubeHole>();
    hole.Setup(1);
    hole.SwitchActivity(switchedOn);

    // One run first, untimed, so that the pools hold a pop-up for every cube: the timed
    // runs measure the swallowing, not the pools' growth.
    auto swallowAll = [&] {
        for (const Veltra::Handle<Ferrox::Cube>& cube : wall.AllCubes())
            hole.OnTriggerEnter(*cube->GetComponent<Veltra::BoxCollider>());
    };
    auto restart = [&] {
        hole.Reset();
        wall.ResetCubesTransformToRandomDefault();
        for (const Veltra::Handle<Ferrox::Cube>& cube : wall.AllCubes()) cube->PreDamage(100.0f);
    };
    restart();
    swallowAll();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        restart();
        const std::uint64_t before = Ferrox::Bench::AllocationCount();
        state.ResumeTiming();
        swallowAll();
        state.PauseTiming();
        allocations += Ferrox::Bench::AllocationCount() - before;
        state.ResumeTiming();
    }
    state.counters["allocs/cube"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * SwallowedCubes);
    state.counters["per cube"] =
        benchmark::Counter(static_cast<double>(SwallowedCubes),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    ObjectPool::ObjectPooler::ResetForTesting();
    General::Mediator::MC::ResetForTesting();
}
BENCHMARK_CAPTURE(BM_HoleSwallowsCubes, SwitchedOn, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HoleSwallowsCubes, SwitchedOff, false)->Unit(benchmark::kMicrosecond);

}  // namespace
