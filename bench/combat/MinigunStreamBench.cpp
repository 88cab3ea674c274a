// A steady minigun stream into the castle's 64 x 64 wall: the large two-armed minigun
// firing pairs without pause and sweeping its aim up and down the wall, cubes knocked
// loose and falling in front of it. Each iteration is one whole simulation step of the
// engine (input, physics, frame calls, routines, tweens, destruction) at 60 frames a
// second, timed on its own: the mean is the manual time, "p99_ms" the 99th percentile,
// "allocs/iter" the heap allocations per frame through operator new, "mallocs/iter" those
// from the C heap (where Bullet's would come from). The stream has run for 10 seconds before
// timing starts, so the pools of projectiles, explosions and sleeves are warm and the
// first cubes are already on the floor.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "combat/Player.h"
#include "combat/PlayerLoader.h"
#include "combat/PlayerShootingController.h"
#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/SerializedObservableData.h"
#include "data/db/PlayerDb.h"
#include "destruction/DestructionController.h"
#include "destruction/LevelStage.h"
#include "destruction/LevelWall.h"
#include "flow/GameTemplates.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "support/AllocationCounter.h"
#include "support/BenchOptions.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int WarmUpFrames = 600;
constexpr int TimedFrames = 1200;
// Up and down the wall's height once every 4 seconds.
constexpr float SweepFrames = 240.0f;

struct Range {
    std::shared_ptr<Ferrox::PlayerDb> playerDb = std::make_shared<Ferrox::PlayerDb>();
    Ferrox::SerializedObservableData<float> progress;
    Ferrox::GameEventSystem* bus = nullptr;
    Ferrox::DestructionController* wall = nullptr;
};

// The castle with its stage, the event bus, the player record with ammunition enough for
// the whole run, and the mecha at the spawn point, touch held.
void Build(Veltra::Engine& engine, Range& range) {
    General::Mediator::MC::ResetForTesting();
    Ferrox::GameTemplates::Register(engine.GetTemplates());
    Veltra::World& world = engine.GetWorld();
    world.SetActiveScene(world.CreateScene("Castle"));
    Veltra::Scene& scene = *world.ActiveScene();
    Ferrox::LevelWall* castle = Ferrox::LevelWall::Load("levels/castle");
    if (!castle) std::abort();
    Ferrox::LevelStage::Build(scene, *castle);
    range.wall = &castle->Controller();
    range.wall->Setup(castle->TargetDestructionPercent(), range.progress);
    range.wall->ResetCubesTransformToRandomDefault();
    range.bus = &scene.CreateObject("Events").AddComponent<Ferrox::GameEventSystem>();
    range.playerDb->currentMechaType = Ferrox::MechaType::Large;
    range.playerDb->currentWeaponType = Ferrox::WeaponType::Minigun;
    range.playerDb->currentMechaWeaponData.Add(Ferrox::WeaponType::Minigun, {1000000, 6.0f, 1.3f});
    range.playerDb->currentAmmoByWeaponData.Add(Ferrox::WeaponType::Minigun, 1000000);
    General::Mediator::MC::Instance().Add(range.playerDb, General::Mediator::SetMode::Force);
    auto& loader = scene.CreateObject("PlayerLoader").AddComponent<Ferrox::Weapons::PlayerLoader>();
    loader.playerSpawnPoint = scene.FindRoot(Ferrox::LevelStage::SpawnPointName);
    loader.Load(Ferrox::MechaType::Large, Ferrox::WeaponType::Minigun);
    if (!loader.CurrentPlayer()) std::abort();
    loader.ActivateCurrentPlayer();
    range.bus->HandleChangeGameState(Ferrox::GameState::Game);
    range.bus->HandleCrosshairInputStart();
}

// Aims the stream at a height of the wall that moves with the frame count.
void Aim(Range& range, int frame, bool overTheWall = false) {
    if (overTheWall) {
        range.bus->HandleCrosshairInputUpdate({0.0f, 400.0f, 0.0f});
        return;
    }
    const float phase = std::fabs(std::fmod(static_cast<float>(frame) / SweepFrames, 2.0f) - 1.0f);
    range.bus->HandleCrosshairInputUpdate({0.0f, 2.0f + 60.0f * phase, 0.0f});
}

// state.range(0): 1 the stream goes on while timed; 0 it stops as timing starts (a peer:
// what the falling cubes cost alone); 2 it goes on but over the wall (a peer: what the
// shots cost without the hits, the cubes' share being the difference to 1).; 3 as 1 with
// collapse on (knocked-out cubes thrown out of the face, cut-off parts falling).
void BM_MinigunStreamIntoTheCastle(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Range range;
    Build(engine, range);
    range.wall->SetCollapse(state.range(0) == 3);
    int frame = 0;
    for (; frame < WarmUpFrames; ++frame) {
        Aim(range, frame);
        engine.StepFrame(FrameSeconds);
    }
    if (state.range(0) == 0) range.bus->HandleCrosshairInputEnd();
    const int fallenBefore = range.wall->CurrentDestructionAmount();

    std::vector<double> milliseconds;
    milliseconds.reserve(TimedFrames);
    Ferrox::Bench::AllocationScope allocations;
    const bool overTheWall = state.range(0) == 2;
    for (auto _ : state) {
        Aim(range, frame++, overTheWall);
        const auto start = std::chrono::steady_clock::now();
        engine.StepFrame(FrameSeconds);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000.0);
    }
    allocations.Report(state);
    std::sort(milliseconds.begin(), milliseconds.end());
    if (!milliseconds.empty()) state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["fallen"] = range.wall->CurrentDestructionAmount() - fallenBefore;
    state.counters["shots"] = 1000000 - range.playerDb->currentAmmoByWeaponData.Get(Ferrox::WeaponType::Minigun);
    engine.Shutdown();
    General::Mediator::MC::ResetForTesting();
}
BENCHMARK(BM_MinigunStreamIntoTheCastle)
    ->ArgName("firing")
    ->Arg(1)
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(TimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Knocked-out cubes still in their place in the wall, within half a unit of where they
// stood, ten seconds after a ten-second stream stopped: each should have fallen out of the
// wall's face. One iteration is the whole run; "left" is the count, "knocked" the cubes
// knocked out, "frozen" those lying frozen at the end (in the pile or in the wall).
// state.range(0): 1 with collapse on (cubes thrown out of the face, cut-off parts falling),
// 0 off, as before.
void BM_KnockedOutCubesLeftInTheWall(benchmark::State& state) {
    for (auto _ : state) {
        Veltra::Engine engine(Ferrox::Bench::BenchOptions());
        Range range;
        Build(engine, range);
        range.wall->SetCollapse(state.range(0) == 1);
        int frame = 0;
        for (; frame < WarmUpFrames; ++frame) {
            Aim(range, frame);
            engine.StepFrame(FrameSeconds);
        }
        range.bus->HandleCrosshairInputEnd();
        for (int after = 0; after < WarmUpFrames; ++after) engine.StepFrame(FrameSeconds);
        int left = 0;
        for (const Veltra::Handle<Ferrox::Cube>& handle : range.wall->HitedCubes()) {
            Ferrox::Cube* cube = handle.Get();
            if (!cube || !cube->GetSceneObject().ActiveInHierarchy()) continue;
            const Ferrox::TransformData* pose = range.wall->CubesTransformData().Find(cube);
            if (pose && Veltra::Vector3::Distance(cube->CachedTransform().Position(), pose->position) < 0.5f) ++left;
        }
        state.counters["left"] = left;
        state.counters["knocked"] = range.wall->CurrentDestructionAmount();
        state.counters["frozen"] = static_cast<double>(range.wall->Settling().FrozenCount());
        engine.Shutdown();
        General::Mediator::MC::ResetForTesting();
    }
}
BENCHMARK(BM_KnockedOutCubesLeftInTheWall)
    ->ArgName("collapse")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
