// What physics costs in the scenes the game has: a wall of kinematic cubes at
// rest, the same wall with loose cubes falling in front of it, a block of the
// wall knocked loose (as `ferrox view TestWall128Falling` has it), projectile
// rays along the wall's plane, and the layer change of a doomed cube. The step
// benchmarks have a raw Bullet peer (RawBulletScene) on the same boxes, to be
// read side by side in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/RawBulletScene.h"
#include "support/AllocationCounter.h"
#include "support/BenchOptions.h"
#include "support/TimedSteps.h"

namespace {

constexpr float StepSeconds = 1.0f / 60.0f;
constexpr int WallLayer = 8;
constexpr int FallLayer = 9;
constexpr int FallingSteps = 600;

// Where the scenes' boxes stand, shared by the engine's scenes and their raw Bullet peers.
Veltra::Vector3 WallCubePosition(int index, int side) {
    return {static_cast<float>(index % side) + 0.5f, static_cast<float>(index / side) + 0.5f, 0.0f};
}
constexpr Veltra::Vector3 FloorPosition{32.0f, -0.5f, -10.0f};
constexpr Veltra::Vector3 FloorSize{200.0f, 1.0f, 40.0f};
// Loose cubes in a block of 10 x 10 columns in front of the wall, 1.2 apart.
Veltra::Vector3 LooseCubePosition(int index) {
    return {20.0f + 1.2f * static_cast<float>(index % 10), 2.0f + 1.2f * static_cast<float>(index / 100),
            -2.0f - 1.2f * static_cast<float>((index / 10) % 10)};
}

Veltra::SceneObject& AddCube(Veltra::Scene& scene, const Veltra::Vector3& position, bool kinematic) {
    Veltra::SceneObject& cube = scene.CreateObject("Cube");
    cube.GetTransform().SetPosition(position);
    cube.AddComponent<Veltra::Rigidbody>().SetKinematic(kinematic);
    cube.AddComponent<Veltra::BoxCollider>();
    return cube;
}

// side x side unit cubes standing on y = 0 in the plane z = 0, kinematic and at
// rest, children of one root as a level's structure is.
std::vector<Veltra::SceneObject*> BuildWall(Veltra::Scene& scene, int side) {
    Veltra::SceneObject& root = scene.CreateObject("Wall");
    std::vector<Veltra::SceneObject*> wall;
    wall.reserve(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int i = 0; i < side * side; ++i) {
        Veltra::SceneObject& cube = AddCube(scene, WallCubePosition(i, side), true);
        cube.SetParent(&root);
        cube.SetLayer(WallLayer);
        wall.push_back(&cube);
    }
    return wall;
}

void BuildFloor(Veltra::Scene& scene) {
    Veltra::SceneObject& floor = scene.CreateObject("Floor");
    floor.GetTransform().SetPosition(FloorPosition);
    floor.AddComponent<Veltra::BoxCollider>().SetSize(FloorSize);
}

void DropLooseCubes(Veltra::Scene& scene, int count) {
    for (int i = 0; i < count; ++i) AddCube(scene, LooseCubePosition(i), false).SetLayer(FallLayer);
}

// The same boxes in plain Bullet: the wall's as static bodies, the loose ones of mass 1.
void BuildRawWall(Veltra::RawBulletScene& raw, int side) {
    for (int i = 0; i < side * side; ++i) raw.AddStaticBox(WallCubePosition(i, side), Veltra::Vector3::One());
}

void DropRawLooseCubes(Veltra::RawBulletScene& raw, int count) {
    for (int i = 0; i < count; ++i) raw.AddDynamicBox(LooseCubePosition(i), Veltra::Vector3::One(), 1.0f);
}

// Bullet moves a new wall into its tree of resting objects and tidies that
// tree over its first hundred steps (1 % a step); a level does this while it
// loads, so the other timings start after it.
template <typename Stepped>
void Settle(Stepped& physics) {
    for (int i = 0; i < 120; ++i) physics.Step(StepSeconds);
}

void BM_StepKinematicWallAtRest(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Veltra::Scene& scene = engine.GetWorld().CreateScene("Bench");
    BuildWall(scene, static_cast<int>(state.range(0)));
    Veltra::PhysicsWorld& physics = engine.GetPhysics();
    Settle(physics);

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) physics.Step(StepSeconds);
    allocations.Report(state);
}
BENCHMARK(BM_StepKinematicWallAtRest)->ArgName("side")->Arg(64)->Arg(128)->Arg(224)->Unit(benchmark::kMicrosecond);

// The peer of the above: the same boxes as static bodies in plain Bullet.
void BM_StepRawBulletWallAtRest(benchmark::State& state) {
    Veltra::RawBulletScene raw;
    BuildRawWall(raw, static_cast<int>(state.range(0)));
    Settle(raw);
    for (auto _ : state) raw.Step(StepSeconds);
}
BENCHMARK(BM_StepRawBulletWallAtRest)->ArgName("side")->Arg(64)->Arg(128)->Arg(224)->Unit(benchmark::kMicrosecond);

// The one-off cost a new wall adds to its first steps (what Settle steps through).
void BM_FirstStepsOfANewWall(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Veltra::Engine>(Ferrox::Bench::BenchOptions());
        BuildWall(engine->GetWorld().CreateScene("Bench"), static_cast<int>(state.range(0)));
        state.ResumeTiming();
        Settle(engine->GetPhysics());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStepsOfANewWall)->ArgName("side")->Arg(64)->Arg(224)->Iterations(2)->Unit(benchmark::kMillisecond);

// Each run times the first 600 steps after the drop: the falling and piling phase.
void BM_StepWallWithFallingCubes(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Veltra::Scene& scene = engine.GetWorld().CreateScene("Bench");
    BuildWall(scene, static_cast<int>(state.range(0)));
    BuildFloor(scene);
    Veltra::PhysicsWorld& physics = engine.GetPhysics();
    Settle(physics);
    DropLooseCubes(scene, static_cast<int>(state.range(1)));

    Ferrox::Bench::TimeEachStep(state, physics, StepSeconds);
}
BENCHMARK(BM_StepWallWithFallingCubes)
    ->ArgNames({"side", "loose"})
    ->Args({64, 1000})
    ->Args({128, 1000})
    ->Iterations(FallingSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The peer of the above in plain Bullet, timed the same way.
void BM_StepRawBulletWallWithFallingCubes(benchmark::State& state) {
    Veltra::RawBulletScene raw;
    BuildRawWall(raw, static_cast<int>(state.range(0)));
    raw.AddStaticBox(FloorPosition, FloorSize);
    Settle(raw);
    DropRawLooseCubes(raw, static_cast<int>(state.range(1)));
    Ferrox::Bench::TimeEachStep(state, raw, StepSeconds);
}
BENCHMARK(BM_StepRawBulletWallWithFallingCubes)
    ->ArgNames({"side", "loose"})
    ->Args({64, 1000})
    ->Args({128, 1000})
    ->Iterations(FallingSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---- A block of the wall knocked loose
// As TestWall128Falling: a 128 x 128 wall of kinematic cubes under one root, a
// floor wider than the wall, and a block of 40 x 25 cubes in its middle made
// dynamic at once, each pushed out of the wall a little differently. The
// cubes fly out, fall 42 rows, land and settle within the timed steps.

constexpr int KnockedSide = 128;
constexpr int KnockedColumns = 40;
constexpr int KnockedRows = 25;
constexpr int FirstKnockedColumn = (KnockedSide - KnockedColumns) / 2;
constexpr int FirstKnockedRow = KnockedSide / 3;
constexpr int KnockedLooseSteps = 900;
constexpr Veltra::Vector3 KnockedFloorPosition{-KnockedSide * 0.25f, -0.5f, 0.0f};
constexpr Veltra::Vector3 KnockedFloorSize{KnockedSide * 1.6f + 20.0f, 1.0f, KnockedSide + 20.0f};

Veltra::Vector3 KnockedWallCubePosition(int column, int row) {
    return {-KnockedSide * 0.5f + static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f, 0.0f};
}

bool KnockedLoose(int column, int row) {
    return column >= FirstKnockedColumn && column < FirstKnockedColumn + KnockedColumns && row >= FirstKnockedRow &&
           row < FirstKnockedRow + KnockedRows;
}

// The push each loose cube gets, column by column, the same for both peers.
std::vector<Veltra::Vector3> KnockVelocities() {
    Veltra::Random random;
    std::vector<Veltra::Vector3> velocities;
    for (int i = 0; i < KnockedColumns * KnockedRows; ++i) {
        const float x = random.Range(-1.5f, 1.5f);
        const float y = random.Range(0.0f, 2.0f);
        velocities.push_back({x, y, -random.Range(2.0f, 6.0f)});
    }
    return velocities;
}

void BM_StepWallKnockedLoose(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Veltra::Scene& scene = engine.GetWorld().CreateScene("Bench");
    Veltra::SceneObject& root = scene.CreateObject("Wall");
    std::vector<Veltra::Rigidbody*> loose;
    for (int column = 0; column < KnockedSide; ++column)
        for (int row = 0; row < KnockedSide; ++row) {
            Veltra::SceneObject& cube = AddCube(scene, KnockedWallCubePosition(column, row), true);
            cube.SetParent(&root);
            if (KnockedLoose(column, row)) loose.push_back(cube.GetComponent<Veltra::Rigidbody>());
        }
    Veltra::SceneObject& floor = scene.CreateObject("Floor");
    floor.GetTransform().SetPosition(KnockedFloorPosition);
    floor.GetTransform().SetLocalScale(KnockedFloorSize);
    floor.AddComponent<Veltra::BoxCollider>();
    Veltra::PhysicsWorld& physics = engine.GetPhysics();
    Settle(physics);

    const std::vector<Veltra::Vector3> velocities = KnockVelocities();
    for (std::size_t i = 0; i < loose.size(); ++i) {
        loose[i]->SetKinematic(false);
        loose[i]->SetVelocity(velocities[i]);
    }
    Ferrox::Bench::TimeEachStep(state, physics, StepSeconds);
}
BENCHMARK(BM_StepWallKnockedLoose)->Iterations(KnockedLooseSteps)->UseManualTime()->Unit(benchmark::kMillisecond);

// The peer of the above in plain Bullet: the standing cubes static, the loose
// ones dynamic with the same pushes, timed the same way.
void BM_StepRawBulletWallKnockedLoose(benchmark::State& state) {
    Veltra::RawBulletScene raw;
    for (int column = 0; column < KnockedSide; ++column)
        for (int row = 0; row < KnockedSide; ++row)
            if (!KnockedLoose(column, row))
                raw.AddStaticBox(KnockedWallCubePosition(column, row), Veltra::Vector3::One());
    raw.AddStaticBox(KnockedFloorPosition, KnockedFloorSize);
    Settle(raw);

    const std::vector<Veltra::Vector3> velocities = KnockVelocities();
    std::size_t next = 0;
    for (int column = FirstKnockedColumn; column < FirstKnockedColumn + KnockedColumns; ++column)
        for (int row = FirstKnockedRow; row < FirstKnockedRow + KnockedRows; ++row)
            raw.AddDynamicBox(KnockedWallCubePosition(column, row), Veltra::Vector3::One(), 1.0f, velocities[next++]);
    Ferrox::Bench::TimeEachStep(state, raw, StepSeconds);
}
BENCHMARK(BM_StepRawBulletWallKnockedLoose)
    ->Iterations(KnockedLooseSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A projectile's targeting ray: along the wall's plane through the middle row,
// the full width, against the wall's layer.
void BM_RaycastAlongWallPlane(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Veltra::Scene& scene = engine.GetWorld().CreateScene("Bench");
    const int side = static_cast<int>(state.range(0));
    BuildWall(scene, side);
    Veltra::PhysicsWorld& physics = engine.GetPhysics();
    Settle(physics);

    const Veltra::Vector3 origin{-1.0f, static_cast<float>(side / 2) + 0.5f, 0.0f};
    const float length = static_cast<float>(side) + 2.0f;
    const std::int32_t mask = 1 << WallLayer;
    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) {
        auto hit = physics.Raycast(origin, Veltra::Vector3::Right(), length, mask);
        benchmark::DoNotOptimize(hit);
    }
    allocations.Report(state);
}
BENCHMARK(BM_RaycastAlongWallPlane)->ArgName("side")->Arg(64)->Arg(224)->Unit(benchmark::kMicrosecond);

// A cube whose health is used up leaves the targetable layer (and comes back on restart).
void BM_LayerChangeOfAWallCube(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Veltra::Scene& scene = engine.GetWorld().CreateScene("Bench");
    std::vector<Veltra::SceneObject*> wall = BuildWall(scene, 64);
    Settle(engine.GetPhysics());

    Veltra::SceneObject& cube = *wall[wall.size() / 2];
    bool doomed = false;
    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) {
        doomed = !doomed;
        cube.SetLayer(doomed ? FallLayer : WallLayer);
    }
    allocations.Report(state);
}
BENCHMARK(BM_LayerChangeOfAWallCube)->Unit(benchmark::kNanosecond);

}  // namespace
