// The search for parts cut off from the floor, per hit, on a 128 x 128 wall: one cube
// knocked out at a random place and the search from its neighbours ("visited/hit" the
// cells it walked, "fallen/hit" the cubes that fell). Its peer is one flood fill of the
// whole wall from the floor, what a search of the whole wall after every hit would cost.
// The wall stands whole again (untimed) after every 2,000 hits, before it is mostly gone.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "destruction/WallSupport.h"

namespace {

constexpr int Side = 128;
constexpr int HitsPerWall = 2000;

std::vector<Veltra::Vector3> WholeWall() {
    std::vector<Veltra::Vector3> places;
    for (int column = 0; column < Side; ++column)
        for (int row = 0; row < Side; ++row)
            places.push_back({static_cast<float>(column), static_cast<float>(row), 0.0f});
    return places;
}

void BM_CollapseSearchPerHit(benchmark::State& state) {
    Ferrox::WallSupport support;
    support.Build(WholeWall());
    std::vector<std::size_t> fallen;
    fallen.reserve(Side * Side);
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> cube(0, Side * Side - 1);
    int hits = 0;
    double visited = 0.0;
    double dropped = 0.0;
    for (auto _ : state) {
        support.Remove(cube(random));
        fallen.clear();
        support.Collect(fallen);
        visited += static_cast<double>(support.LastVisited());
        dropped += static_cast<double>(fallen.size());
        benchmark::DoNotOptimize(fallen.data());
        if (++hits % HitsPerWall != 0) continue;
        state.PauseTiming();
        support.Reset();
        state.ResumeTiming();
    }
    state.counters["visited/hit"] = benchmark::Counter(visited, benchmark::Counter::kAvgIterations);
    state.counters["fallen/hit"] = benchmark::Counter(dropped, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CollapseSearchPerHit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WholeWallFloodFill(benchmark::State& state) {
    Ferrox::WallSupport support;
    support.Build(WholeWall());
    for (auto _ : state) support.Reset();
}
BENCHMARK(BM_WholeWallFloodFill)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
