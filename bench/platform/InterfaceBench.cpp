// What the on-screen interface costs a frame: a busy result screen of rows, each a
// nine-slice panel, a coin, two labels and a button with a label, laid out by a
// vertical layout group. BuildDrawList is the drawing's CPU side (layout and batching
// into the vertex list); Update the input side (layout and pointer routing). The
// element counts are each other's peers: cost should grow in proportion.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/AllocationCounter.h"

namespace {

// Counts the row's panel, coin, name, amount, button and button label. The canvas and the list
// object come on top, once per screen. Adding or removing an element in the row loop means
// changing this number too, or the benchmarks build the wrong number of rows.
constexpr int ElementsPerRow = 6;

// Returns the rect rather than the object, so a caller can either keep it for layout or go on
// through GetSceneObject() to add the component that makes the element visible or clickable.
Veltra::RectTransform& Element(Veltra::Scene& scene, Veltra::SceneObject& parent, Veltra::Vector2 size) {
    Veltra::SceneObject& object = scene.CreateObject("Element");
    object.SetParent(&parent, false);
    Veltra::RectTransform& rect = object.AddComponent<Veltra::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

// rows x 6 elements under one canvas.
void BuildResultScreen(Veltra::Engine& engine, int rows) {
    Veltra::Scene& scene = engine.GetWorld().CreateScene("Results");
    Veltra::UiSystem& ui = engine.GetInterface();
    const std::string assets = std::string(FERROX_ASSETS_DIR) + "/ui/";
    // Loaded once before the loop, because every row's face and every button share this sprite.
    const Veltra::Sprite panel = ui.LoadSprite(assets + "panel.png", {16.0f, 16.0f, 16.0f, 16.0f});
    const Veltra::Sprite coin = ui.LoadSprite(assets + "coin.png");

    Veltra::SceneObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Veltra::Canvas>();
    Veltra::RectTransform& list = Element(scene, canvasObject, {0.0f, 0.0f});
    list.Stretch();
    auto& group = list.GetSceneObject().AddComponent<Veltra::LayoutGroup>();
    group.direction = Veltra::LayoutGroup::Direction::Vertical;
    group.spacing = 2.0f;
    // Each pass must create exactly ElementsPerRow elements.
    for (int row = 0; row < rows; ++row) {
        Veltra::RectTransform& line = Element(scene, list.GetSceneObject(), {900.0f, 20.0f});
        auto& face = line.GetSceneObject().AddComponent<Veltra::Image>();
        face.SetSprite(panel);
        face.SetType(Veltra::Image::Type::Sliced);
        // The direction is left at its default here, unlike the outer group, which is set to
        // Vertical.
        auto& rowGroup = line.GetSceneObject().AddComponent<Veltra::LayoutGroup>();
        rowGroup.spacing = 8.0f;
        Element(scene, line.GetSceneObject(), {20.0f, 20.0f}).GetSceneObject().AddComponent<Veltra::Image>().SetSprite(coin);
        auto& name = Element(scene, line.GetSceneObject(), {300.0f, 20.0f}).GetSceneObject().AddComponent<Veltra::Text>();
        name.SetText("Level " + std::to_string(row + 1));
        name.SetFontSize(16.0f);
        auto& money = Element(scene, line.GetSceneObject(), {200.0f, 20.0f}).GetSceneObject().AddComponent<Veltra::Text>();
        money.SetText("+1.2k");
        money.SetFontSize(16.0f);
        // The row's group has four direct children, this being the last: widths 20 + 300 + 200 +
        // 160 plus three gaps of 8 make 704, within the row's 900.
        Veltra::RectTransform& button = Element(scene, line.GetSceneObject(), {160.0f, 20.0f});
        button.GetSceneObject().AddComponent<Veltra::Image>().SetSprite(panel);
        button.GetSceneObject().AddComponent<Veltra::Button>();
        // Parented to the button, not to the row, so it takes no slot in the row's group.
        auto& label = Element(scene, button.GetSceneObject(), {160.0f, 20.0f}).GetSceneObject().AddComponent<Veltra::Text>();
        label.SetText("Claim");
        label.SetFontSize(16.0f);
    }
    // Runs one whole frame over the new screen before any caller starts timing.
    engine.StepFrame(1.0f / 60.0f);
}

Veltra::EngineOptions Options() {
    Veltra::EngineOptions options;
    options.dataPath = std::filesystem::temp_directory_path() / "ferrox-bench";
    return options;
}

void BM_InterfaceBuildDrawList(benchmark::State& state) {
    Veltra::Engine engine(Options());
    // The division drops the remainder: 100 gives 16 rows, so 96 elements, while 300 gives exactly
    // 50 rows.
    BuildResultScreen(engine, static_cast<int>(state.range(0)) / ElementsPerRow);
    Veltra::UiSystem& ui = engine.GetInterface();
    // An untimed first build, so the work of a first call stays out of both the timings and the
    // allocation count.
    const Veltra::UiDrawList* list = &ui.BuildDrawList(1920, 1080);

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) {
        list = &ui.BuildDrawList(1920, 1080);
        benchmark::DoNotOptimize(list);
    }
    allocations.Report(state);
    // Both counters describe the list from the last timed build.
    state.counters["drawCalls"] = static_cast<double>(list->Batches().size());
    state.counters["vertices"] = static_cast<double>(list->Vertices().size());
}
BENCHMARK(BM_InterfaceBuildDrawList)->ArgName("elements")->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// No frame is stepped and no input is fed inside the loop, so each iteration repeats the update on
// an unchanged screen with unchanged input.
void BM_InterfaceLayoutAndRouting(benchmark::State& state) {
    Veltra::Engine engine(Options());
    BuildResultScreen(engine, static_cast<int>(state.range(0)) / ElementsPerRow);
    Veltra::UiSystem& ui = engine.GetInterface();
    // Made with the same size as the timed calls, so they don't include a first layout at 1920 x
    // 1080.
    ui.Update(engine.GetInput(), 1920, 1080);

    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) ui.Update(engine.GetInput(), 1920, 1080);
    allocations.Report(state);
}
BENCHMARK(BM_InterfaceLayoutAndRouting)->ArgName("elements")->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
