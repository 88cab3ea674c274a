#pragma once
// Counts the heap allocations of this process, so that a benchmark can report how
// many one iteration makes: calls to the global operator new ("allocs/iter": ours)
// and, apart from those, to the C heap's malloc, calloc and realloc ("mallocs/iter":
// Bullet's, and the libraries' that allocate in C).

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Ferrox::Bench {

std::uint64_t AllocationCount();
std::uint64_t CAllocationCount();

// Counts the allocations between its construction and Report().
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()), cStart_(CAllocationCount()) {}
    // Adds the "allocs/iter" and "mallocs/iter" counters to the benchmark's output.
    void Report(benchmark::State& state) const {
        const std::uint64_t allocations = AllocationCount() - start_;
        const std::uint64_t cAllocations = CAllocationCount() - cStart_;
        state.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
        state.counters["mallocs/iter"] =
            benchmark::Counter(static_cast<double>(cAllocations), benchmark::Counter::kAvgIterations);
    }

private:
    std::uint64_t start_;
    std::uint64_t cStart_;
};

}  // namespace Ferrox::Bench
