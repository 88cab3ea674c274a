#pragma once
// Counts calls to the global operator new in this process, so that a benchmark
// can report how many heap allocations one iteration makes.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Ferrox::Bench {

std::uint64_t AllocationCount();

// Counts the allocations between its construction and Report().
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()) {}
    // Adds an "allocs/iter" counter to the benchmark's output.
    void Report(benchmark::State& state) const {
        state.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(AllocationCount() - start_), benchmark::Counter::kAvgIterations);
    }

private:
    std::uint64_t start_;
};

}  // namespace Ferrox::Bench
