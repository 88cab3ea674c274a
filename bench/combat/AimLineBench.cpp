// What the aim line costs a frame on the largest shipped wall, the galleon's 128 x 128:
// the small minigun mecha at the spawn point, in play, its aim sweeping up and down the
// wall and over it, so the line meets cubes and misses them.
//
// BM_AimLineOnTheGalleon times the line's own work alone, one Refresh (the round's ray
// cast and the parts moved) per iteration; BM_FrameOnTheGalleon times a whole simulation
// step of the same scene (input, physics, frame calls, routines, tweens, destruction), with
// the line shown (1) or hidden (0), its peer. Each reports the median ("p50_us") and the
// 10th and 90th percentiles ("p10_us", "p90_us") of its iterations, and the heap
// allocations per iteration ("allocs/iter", "mallocs/iter").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "combat/AimLine.h"
#include "combat/Player.h"
#include "combat/PlayerLoader.h"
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
constexpr int WarmUpFrames = 120;
constexpr int TimedIterations = 2000;
// Up and down the wall's height and past its top once every 4 seconds.
constexpr float SweepFrames = 240.0f;

struct Range {
    std::shared_ptr<Ferrox::PlayerDb> playerDb = std::make_shared<Ferrox::PlayerDb>();
    Ferrox::SerializedObservableData<float> progress;
    Ferrox::GameEventSystem* bus = nullptr;
    Ferrox::Weapons::AimLine* line = nullptr;
};

void Build(Veltra::Engine& engine, Range& range) {
    General::Mediator::MC::ResetForTesting();
    Ferrox::GameTemplates::Register(engine.GetTemplates());
    Veltra::World& world = engine.GetWorld();
    world.SetActiveScene(world.CreateScene("Galleon"));
    Veltra::Scene& scene = *world.ActiveScene();
    Ferrox::LevelWall* galleon = Ferrox::LevelWall::Load("levels/galleon");
    if (!galleon) std::abort();
    Ferrox::LevelStage::Build(scene, *galleon);
    Ferrox::DestructionController& wall = galleon->Controller();
    wall.Setup(galleon->TargetDestructionPercent(), range.progress);
    wall.ResetCubesTransformToRandomDefault();
    range.bus = &scene.CreateObject("Events").AddComponent<Ferrox::GameEventSystem>();
    range.playerDb->currentMechaType = Ferrox::MechaType::Small;
    range.playerDb->currentWeaponType = Ferrox::WeaponType::Minigun;
    range.playerDb->currentMechaWeaponData.Add(Ferrox::WeaponType::Minigun, {150, 4.0f, 0.9f});
    range.playerDb->currentAmmoByWeaponData.Add(Ferrox::WeaponType::Minigun, 150);
    General::Mediator::MC::Instance().Add(range.playerDb, General::Mediator::SetMode::Force);
    auto& loader = scene.CreateObject("PlayerLoader").AddComponent<Ferrox::Weapons::PlayerLoader>();
    loader.playerSpawnPoint = scene.FindRoot(Ferrox::LevelStage::SpawnPointName);
    loader.Load(Ferrox::MechaType::Small, Ferrox::WeaponType::Minigun);
    if (!loader.CurrentPlayer() || !loader.CurrentPlayer()->aimLine) std::abort();
    loader.ActivateCurrentPlayer();
    range.line = loader.CurrentPlayer()->aimLine.Get();
    range.bus->HandleChangeGameState(Ferrox::GameState::Game);
}

void Aim(Range& range, int frame) {
    const float phase = std::fabs(std::fmod(static_cast<float>(frame) / SweepFrames, 2.0f) - 1.0f);
    range.bus->HandleCrosshairInputUpdate({0.0f, 2.0f + 150.0f * phase, 0.0f});
}

void ReportSpread(benchmark::State& state, std::vector<double>& microseconds) {
    std::sort(microseconds.begin(), microseconds.end());
    if (microseconds.empty()) return;
    state.counters["p10_us"] = microseconds[microseconds.size() / 10];
    state.counters["p50_us"] = microseconds[microseconds.size() / 2];
    state.counters["p90_us"] = microseconds[microseconds.size() * 9 / 10];
}

template <typename Timed>
void TimeEach(benchmark::State& state, Range& range, int& frame, Timed timed) {
    std::vector<double> microseconds;
    microseconds.reserve(TimedIterations);
    const Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Aim(range, frame++);
        const auto start = std::chrono::steady_clock::now();
        timed();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        microseconds.push_back(took.count() * 1e6);
    }
    allocations.Report(state);
    ReportSpread(state, microseconds);
}

void BM_AimLineOnTheGalleon(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Range range;
    Build(engine, range);
    int frame = 0;
    for (; frame < WarmUpFrames; ++frame) {
        Aim(range, frame);
        engine.StepFrame(FrameSeconds);
    }
    TimeEach(state, range, frame, [&] { range.line->Refresh(); });
    state.counters["shown"] = range.line->IsShown() ? 1 : 0;
    engine.Shutdown();
    General::Mediator::MC::ResetForTesting();
}
BENCHMARK(BM_AimLineOnTheGalleon)->Iterations(TimedIterations)->UseManualTime()->Unit(benchmark::kMicrosecond);

// state.range(0): 1 the line is shown, 0 it is hidden.
void BM_FrameOnTheGalleon(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Range range;
    Build(engine, range);
    if (state.range(0) == 0) range.line->Hide();
    int frame = 0;
    for (; frame < WarmUpFrames; ++frame) {
        Aim(range, frame);
        engine.StepFrame(FrameSeconds);
    }
    TimeEach(state, range, frame, [&] { engine.StepFrame(FrameSeconds); });
    engine.Shutdown();
    General::Mediator::MC::ResetForTesting();
}
BENCHMARK(BM_FrameOnTheGalleon)
    ->ArgName("line")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(TimedIterations)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
