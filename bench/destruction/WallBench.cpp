// What a level's wall costs: the physics step with the 64 x 64 castle standing at rest,
// and with 1,000 of its cubes knocked loose and falling onto the floor in front of it;
// and the controller's count of the cubes knocked loose, per cube, on a small wall and a
// large one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "data/SerializedObservableData.h"
#include "destruction/DestructionController.h"
#include "destruction/DestructionTemplates.h"
#include "destruction/LevelWall.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "support/AllocationCounter.h"
#include "support/BenchOptions.h"
#include "support/TimedSteps.h"

namespace {

constexpr float StepSeconds = 1.0f / 60.0f;
constexpr int LooseCubes = 1000;
constexpr int FallingSteps = 600;

// The castle level as it loads, with its first attempt begun, and the broadphase tidied
// as a level's first steps tidy it.
Ferrox::DestructionController& LoadCastle(Veltra::Engine& engine, Ferrox::SerializedObservableData<float>& progress) {
    engine.GetWorld().SetActiveScene(engine.GetWorld().CreateScene("Castle"));
    Ferrox::LevelWall* wall = Ferrox::LevelWall::Load("levels/castle");
    if (!wall) std::abort();
    Ferrox::DestructionController& controller = wall->Controller();
    controller.Setup(wall->TargetDestructionPercent(), progress);
    controller.ResetCubesTransformToRandomDefault();
    for (int i = 0; i < 120; ++i) engine.GetPhysics().Step(StepSeconds);
    return controller;
}

void BM_StepCastleWallAtRest(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Ferrox::SerializedObservableData<float> progress;
    const Ferrox::DestructionController& wall = LoadCastle(engine, progress);
    Veltra::PhysicsWorld& physics = engine.GetPhysics();

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) physics.Step(StepSeconds);
    allocations.Report(state);
    state.counters["cubes"] = static_cast<double>(wall.AllCubes().size());
}
BENCHMARK(BM_StepCastleWallAtRest)->Unit(benchmark::kMicrosecond);

// Each run times the first 600 steps after the knock: the falling and piling phase.
void BM_StepCastleWithLooseCubesFalling(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Ferrox::DestructionTemplates::Register(engine.GetTemplates());
    Ferrox::SerializedObservableData<float> progress;
    Ferrox::DestructionController& wall = LoadCastle(engine, progress);
    Veltra::SceneObject& floor = engine.GetWorld().ActiveScene()->CreateObject("Floor");
    floor.GetTransform().SetPosition({0.0f, -0.5f, -10.0f});
    floor.AddComponent<Veltra::BoxCollider>().SetSize({200.0f, 1.0f, 40.0f});
    Veltra::PhysicsWorld& physics = engine.GetPhysics();
    physics.Step(StepSeconds);

    // Out of the wall towards the viewer, as a projectile from the left front would.
    for (int i = 0; i < LooseCubes; ++i) {
        Ferrox::Cube& cube = *wall.AllCubes()[static_cast<std::size_t>(i)];
        cube.PreDamage(1000.0f);
        cube.TakeDamage({40.0f, 20.0f, -120.0f});
    }

    Ferrox::Bench::TimeEachStep(state, physics, StepSeconds);
    state.counters["loose"] = LooseCubes;
}
BENCHMARK(BM_StepCastleWithLooseCubesFalling)->Iterations(FallingSteps)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every cube of a wall of state.range(0) cubes reported knocked loose, once each, as a
// cube reports it to the controller; a new attempt between runs, untimed. "per cube"
// should be the same for both walls of one run: a count that searched the cubes fallen
// so far would cost ten times as much per cube on the wall ten times as large. Only the
// controller's part is timed: the rest of a knock (the body let go, the hit flash) costs
// the same on any wall, and the physics benchmarks above time what follows it.
void BM_CountEveryCubeKnockedLoose(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Veltra::World& world = engine.GetWorld();
    world.SetActiveScene(world.CreateScene("Wall"));
    Veltra::SceneObject& root = world.ActiveScene()->CreateObject("Wall");
    auto& controller = root.AddComponent<Ferrox::DestructionController>();
    const int cubes = static_cast<int>(state.range(0));
    constexpr int Rows = 200;
    for (int i = 0; i < cubes; ++i) {
        Veltra::SceneObject& cube = world.CreateObject("Cube", &root);
        cube.GetTransform().SetLocalPosition({static_cast<float>(i / Rows), static_cast<float>(i % Rows), 0.0f});
    }
    controller.SetupCubes();
    Ferrox::SerializedObservableData<float> progress;
    controller.Setup(100, progress);

    for (auto _ : state) {
        state.PauseTiming();
        controller.ResetCubesTransformToRandomDefault();
        state.ResumeTiming();
        for (const Veltra::Handle<Ferrox::Cube>& cube : controller.AllCubes()) cube->HitCubeCallback().Raise(*cube);
    }
    if (controller.CurrentDestructionAmount() != cubes) std::abort();
    state.counters["cubes"] = cubes;
    state.counters["per cube"] = benchmark::Counter(
        static_cast<double>(cubes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CountEveryCubeKnockedLoose)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
