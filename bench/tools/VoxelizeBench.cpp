// What an instant voxelizer build of a large picture costs: 256 x 256 pixels in eight
// colours with a few clear gaps, all cubes built at once (removing the last build is
// left out of the timing).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture2D.h"
#include "support/BenchOptions.h"
#include "tools/Voxelizer.h"

namespace {

constexpr int Side = 256;

// Diagonal bands of colour, and a clear pixel now and then, so material sharing and the
// alpha rule both have work.
std::shared_ptr<const Veltra::Texture2D> Picture() {
    const Veltra::Color32 palette[] = {{220, 30, 50, 255},   {90, 10, 20, 255},  {160, 155, 145, 255},
                                       {110, 105, 100, 255}, {60, 70, 150, 255}, {250, 200, 40, 255},
                                       {40, 40, 60, 255},    {110, 70, 35, 255}};
    std::vector<Veltra::Color32> pixels;
    pixels.reserve(Side * Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            pixels.push_back((x * 7 + y * 13) % 29 == 0 ? Veltra::Color32{} : palette[((x + y) / 9) % 8]);
    return std::make_shared<const Veltra::Texture2D>(Veltra::Texture2D::FromPixels(Side, Side, std::move(pixels)));
}

void BM_VoxelizeInstant256(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Veltra::World& world = engine.GetWorld();
    world.SetActiveScene(world.CreateScene("Bench"));
    auto& voxelizer = world.ActiveScene()->CreateObject("Generator").AddComponent<Ferrox::Voxelizer>();
    voxelizer.imageToTrasform = Picture();
    voxelizer.excludeAlpha = true;

    for (auto _ : state) {
        state.PauseTiming();
        voxelizer.DestroyVoxel();
        state.ResumeTiming();
        voxelizer.GenerateVoxelInstant();
    }
    state.counters["cubes"] = static_cast<double>(voxelizer.GetSceneObject().ChildCount());
}
BENCHMARK(BM_VoxelizeInstant256)->Unit(benchmark::kMillisecond);

}  // namespace
