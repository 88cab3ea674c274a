// Raising an event to a few handlers, as the game does many times a frame: no
// heap allocation per raise.

#include <benchmark/benchmark.h>

#include <string>

#include "core/Callback.h"
#include "support/AllocationCounter.h"

namespace {

// Subscribes every listener before the allocation scope opens, so only the raises are counted.
// Each handler adds to its listener's sum, and one sum is handed to DoNotOptimize at the end so
// that the handlers' work stays observable.
struct Listener {
    int calls = 0;
    void OnLevel(int level) { calls += level; }
    void OnName(const std::string& name) { calls += static_cast<int>(name.size()); }
};

void BM_RaiseToHandlers(benchmark::State& state) {
    General::Callback<int> event;
    // Sized in full before subscribing: the event is given each element's address, which a later
    // growth of the vector would invalidate.
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (auto& listener : listeners) event.Subscribe(&listener, &Listener::OnLevel);

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) event.Raise(1);
    allocations.Report(state);
    benchmark::DoNotOptimize(listeners.front().calls);
}
BENCHMARK(BM_RaiseToHandlers)->Arg(1)->Arg(3)->Arg(10);

void BM_RaiseAStringPayload(benchmark::State& state) {
    General::Callback<const std::string&> event;
    Listener listeners[3];
    for (auto& listener : listeners) event.Subscribe(&listener, &Listener::OnName);
    // At 50 characters, a copy made on the way to a handler would show up as an allocation.
    const std::string name = "a booster name longer than the small-string buffer";

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) event.Raise(name);
    allocations.Report(state);
    benchmark::DoNotOptimize(listeners[0].calls);
}
BENCHMARK(BM_RaiseAStringPayload);

}  // namespace
