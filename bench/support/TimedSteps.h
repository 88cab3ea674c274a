#pragma once
// Times each physics step of a benchmark on its own, so a run reports the mean
// step (manual time), the median ("p50_ms") and the 99th percentile ("p99_ms"),
// which is what a frame budget cares about while cubes are falling, and the
// steps' allocations through operator new ("allocs/iter": ours) and from the C
// heap ("mallocs/iter": Bullet's; see AllocationCounter.h).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "support/AllocationCounter.h"

namespace Ferrox::Bench {

// Stepped: anything with Step(float seconds), the engine's PhysicsWorld or a raw Bullet scene.
template <typename Stepped>
void TimeEachStep(benchmark::State& state, Stepped& physics, float stepSeconds) {
    std::vector<double> milliseconds;
    milliseconds.reserve(static_cast<std::size_t>(state.max_iterations));
    const AllocationScope allocations;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        physics.Step(stepSeconds);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000.0);
    }
    allocations.Report(state);
    std::sort(milliseconds.begin(), milliseconds.end());
    if (milliseconds.empty()) return;
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

}  // namespace Ferrox::Bench
