// What one launch's hit registration costs on a square wall: the fast query (a binary
// search to the first cube that can reach the circle, then the walk) against the walk
// from the front of the cube list, on 64 x 64 and 128 x 128 cubes. Each iteration books
// one shot of radius 2 at the next of 256 points spread over the wall; the damage is tiny,
// so the wall stays intact for the whole run while every cube in reach is really booked.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "combat/HitDamage.h"
#include "combat/HitQuery.h"
#include "destruction/DestructionController.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "support/BenchOptions.h"

namespace {

using Ferrox::Weapons::HitDamage;
using Ferrox::Weapons::HitQuery;

constexpr int Shots = 256;
constexpr float Radius = 2.0f;
constexpr float TinyDamage = 1e-9f;

// side x side unit cubes, column by column from the left as the voxelizer lays them out.
Ferrox::DestructionController& MakeWall(Veltra::Engine& engine, int side) {
    engine.GetWorld().SetActiveScene(engine.GetWorld().CreateScene("Wall"));
    Veltra::SceneObject& root = engine.GetWorld().ActiveScene()->CreateObject("Wall");
    auto& wall = root.AddComponent<Ferrox::DestructionController>();
    for (int c = 0; c < side; ++c)
        for (int r = 0; r < side; ++r)
            engine.GetWorld()
                .CreateObject("Cube", &root)
                .GetTransform()
                .SetLocalPosition({static_cast<float>(c), static_cast<float>(r), 0.0f});
    wall.SetupCubes();
    wall.ResetCubesTransformToRandomDefault();
    if (wall.AllCubes().size() != static_cast<std::size_t>(side * side)) std::abort();
    return wall;
}

std::vector<Veltra::Vector2> ShotsOver(int side) {
    Veltra::Random random(99);
    std::vector<Veltra::Vector2> centres;
    for (int i = 0; i < Shots; ++i)
        centres.push_back({random.Range(0.0f, static_cast<float>(side)), random.Range(0.0f, static_cast<float>(side))});
    return centres;
}

template <typename Book>
void RunShots(benchmark::State& state, Book&& book) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    const int side = static_cast<int>(state.range(0));
    Ferrox::DestructionController& wall = MakeWall(engine, side);
    const std::vector<Veltra::Vector2> centres = ShotsOver(side);
    const HitDamage damage(Ferrox::Weapons::BulletConfig{}, {}, TinyDamage, Radius);
    HitQuery::CubeList booked;
    booked.reserve(64);
    std::size_t shot = 0;
    std::size_t bookedInAll = 0;
    for (auto _ : state) {
        booked.clear();
        book(wall, centres[shot], damage, booked);
        bookedInAll += booked.size();
        benchmark::DoNotOptimize(booked.data());
        shot = (shot + 1) % centres.size();
    }
    state.counters["cubes"] = static_cast<double>(wall.AllCubes().size());
    state.counters["booked_per_shot"] =
        benchmark::Counter(static_cast<double>(bookedInAll), benchmark::Counter::kAvgIterations);
}

void BM_HitQueryFast(benchmark::State& state) {
    RunShots(state, [](Ferrox::DestructionController& wall, const Veltra::Vector2& centre, const HitDamage& damage,
                       HitQuery::CubeList& booked) { HitQuery::Of(wall).Book(centre, damage, booked); });
}
BENCHMARK(BM_HitQueryFast)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

void BM_HitQueryWalk(benchmark::State& state) {
    RunShots(state, [](Ferrox::DestructionController& wall, const Veltra::Vector2& centre, const HitDamage& damage,
                       HitQuery::CubeList& booked) { HitQuery::BookByWalk(wall.AllCubes(), centre, damage, booked); });
}
BENCHMARK(BM_HitQueryWalk)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace
