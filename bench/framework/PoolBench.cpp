// Spawning from a warm pool and giving the object back, as every shot, sleeve and effect
// does during play: no object is created (created/iter), and allocs/iter shows the heap
// allocations of one round trip next to those of the activation alone.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "framework/pool/ObjectPooler.h"
#include "platform/core/Engine.h"
#include "support/AllocationCounter.h"

namespace {

using ObjectPool::ObjectPooler;
using ObjectPool::PooledObjectType;

constexpr PooledObjectType Bullet = PooledObjectType::MinigunBullet01;

// An engine with one pool of `startNumber` bullets, built and warm.
class WarmPool {
public:
    explicit WarmPool(int startNumber) : engine_(Options()) {
        engine_.GetTemplates().Register("Bullet", [this](Veltra::SceneObject&) { ++made_; });
        Veltra::Scene& scene = engine_.GetWorld().CreateScene("Bench");
        engine_.GetWorld().SetActiveScene(scene);
        pooler_ = &scene.CreateObject("Pooler").AddComponent<ObjectPooler>();
        pooler_->pooledObjectsInfo.list = {{Bullet, "Bullet", startNumber, true}};
        engine_.StepFrame(1.0f / 60.0f);
    }

    ObjectPooler& Pooler() { return *pooler_; }
    std::uint64_t Made() const { return made_; }

private:
    static Veltra::EngineOptions Options() {
        Veltra::EngineOptions options;
        options.dataPath = std::filesystem::temp_directory_path() / "ferrox-bench";
        return options;
    }

    Veltra::Engine engine_;
    ObjectPooler* pooler_ = nullptr;
    std::uint64_t made_ = 0;
};

void ReportCreations(benchmark::State& state, std::uint64_t created) {
    state.counters["created/iter"] =
        benchmark::Counter(static_cast<double>(created), benchmark::Counter::kAvgIterations);
}

void BM_TakeAndReturnWarm(benchmark::State& state) {
    WarmPool pool(static_cast<int>(state.range(0)));
    ObjectPooler& pooler = pool.Pooler();
    const std::uint64_t madeBefore = pool.Made();

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Veltra::SceneObject* object = pooler.GetObject(Bullet);
        benchmark::DoNotOptimize(object);
        pooler.TrySendToPool(object);
    }
    allocations.Report(state);
    ReportCreations(state, pool.Made() - madeBefore);
}
BENCHMARK(BM_TakeAndReturnWarm)->ArgName("startNumber")->Arg(1)->Arg(30)->Arg(300);

// The engine's own part of a round trip: switching the object on and off. Whatever
// allocations this shows are the engine's activation, not the pool's.
void BM_ActivationAlone(benchmark::State& state) {
    WarmPool pool(1);
    Veltra::SceneObject* object = pool.Pooler().GetObject(Bullet);

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) {
        object->SetActive(false);
        object->SetActive(true);
    }
    allocations.Report(state);
}
BENCHMARK(BM_ActivationAlone);

// A minigun volley: take a burst, then give it all back. Each return scans the queue for a
// duplicate, so this is where the queue's length shows.
void BM_VolleyWarm(benchmark::State& state) {
    const int burst = static_cast<int>(state.range(0));
    WarmPool pool(burst);
    ObjectPooler& pooler = pool.Pooler();
    std::vector<Veltra::SceneObject*> taken(static_cast<std::size_t>(burst));
    const std::uint64_t madeBefore = pool.Made();

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) {
        for (auto& object : taken) object = pooler.GetObject(Bullet);
        for (auto* object : taken) pooler.TrySendToPool(object);
    }
    allocations.Report(state);
    ReportCreations(state, pool.Made() - madeBefore);
}
BENCHMARK(BM_VolleyWarm)->ArgName("burst")->Arg(10)->Arg(30);

}  // namespace
