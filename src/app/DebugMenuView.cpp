/*
 * Builds a scene from the interface gallery plus a debug menu filled with sample rows under Boot,
 * Levels and Combat. The rows' handlers only write a log line, so pressing them changes no game
 * state. The menu is made available first, then filled, and entered once its rows are registered.
 */
#include "app/DebugMenuView.h"

#include <string>

#include <fmt/format.h>

#include "app/UiGallery.h"
#include "framework/debug/DM.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/system/Log.h"

namespace Ferrox {
namespace {

void BuildDebugMenuView(Veltra::Scene& scene) {
    UiGallery::Build(scene);
    Veltra::Engine::Current().GetDebugMenu().SetAvailable(true);
    General::DM& menu = scene.CreateObject("DM").AddComponent<General::DM>();
    const Veltra::Color green{0.2f, 0.55f, 0.25f, 1.0f};
    for (const int coins : {100, 1000, 10000}) {
        // coins is captured by value because the handler can run long after the loop variable is
        // gone.
        menu.RegisterDebugMenu(
            fmt::format("Add {} coins", coins), [coins] { Veltra::Log::Info(fmt::format("Debug: +{} coins", coins)); },
            "Add", green, "Boot");
    }
    // The handler's parameter type carries the row's value: int here, then float, bool and
    // Vector3, while the coin rows take none.
    menu.RegisterDebugMenu(
        "Jump to level", [](int level) { Veltra::Log::Info(fmt::format("Debug: level {}", level)); }, "Go", {},
        "Levels");
    menu.RegisterDebugMenu(
        "Time scale", [](float scale) { Veltra::Log::Info(fmt::format("Debug: x{}", scale)); }, "Set", {}, "Levels");
    menu.RegisterDebugMenu(
        "Infinite ammo", [](bool on) { Veltra::Log::Info(on ? "Debug: ammo on" : "Debug: off"); }, "Apply", {},
        "Combat");
    menu.RegisterDebugMenu(
        "Crosshair at", [](Veltra::Vector3) { Veltra::Log::Info("Debug: crosshair moved"); }, "Aim", {}, "Combat");
    menu.Enter();
    Veltra::Log::Info("Debug menu open: rows from three parts");
}

}  // namespace

void DebugMenuView::Register(Veltra::SceneManager& scenes) { scenes.Register(SceneName, BuildDebugMenuView); }

}  // namespace Ferrox
