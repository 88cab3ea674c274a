// Looking a registered object up, the way every setup does: no heap allocation
// per lookup, for a component and for a plain object.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/mediator/ISingleComponent.h"
#include "core/mediator/MC.h"
#include "platform/core/Engine.h"
#include "support/AllocationCounter.h"

namespace {

using General::Mediator::MC;
using General::Mediator::SetMode;

// Registers one object in the registry shared through MC::Instance(), then looks it up by type
// once per iteration, the result coming back through an out pointer. One benchmark uses a
// component on a scene object, the other a plain record with no engine at all. Both reset the
// registry before registering and again after reporting, so neither sees the other's entry.
class BenchService : public Veltra::Component, public General::Mediator::ISingleComponent {};
struct BenchRecord : General::Mediator::ISingleComponent {
    int value = 0;
};
struct Caller {};

Veltra::EngineOptions Options() {
    Veltra::EngineOptions options;
    options.dataPath = std::filesystem::temp_directory_path() / "ferrox-bench";
    return options;
}

void BM_RegistryLookupOfAComponent(benchmark::State& state) {
    MC::ResetForTesting();
    Veltra::Engine engine(Options());
    Veltra::Scene& scene = engine.GetWorld().CreateScene("Bench");
    auto& service = scene.CreateObject("Service").AddComponent<BenchService>();
    MC::Instance().Add<BenchService>(&service, SetMode::Force);
    const Caller caller;

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) {
        // Cleared on each pass, so the pointer can't be left over from the previous lookup.
        BenchService* found = nullptr;
        benchmark::DoNotOptimize(MC::Instance().GetSingleComponent<BenchService>(&caller, found));
        benchmark::DoNotOptimize(found);
    }
    allocations.Report(state);
    // Runs while the engine, and with it the service registered by raw pointer, is still alive.
    MC::ResetForTesting();
}
BENCHMARK(BM_RegistryLookupOfAComponent);

void BM_RegistryLookupOfAPlainObject(benchmark::State& state) {
    MC::ResetForTesting();
    // No shared_ptr is kept here, so the record's lifetime rests with the registry.
    MC::Instance().Add<BenchRecord>(std::make_shared<BenchRecord>(), SetMode::Force);
    const Caller caller;

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) {
        BenchRecord* found = nullptr;
        benchmark::DoNotOptimize(MC::Instance().GetSingleComponent<BenchRecord>(&caller, found));
        benchmark::DoNotOptimize(found);
    }
    allocations.Report(state);
    MC::ResetForTesting();
}
BENCHMARK(BM_RegistryLookupOfAPlainObject);

}  // namespace
