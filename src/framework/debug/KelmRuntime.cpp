/*
 * Counts four-touch frames and, at the limit, flips one flag that drives both panel and menu.
 */
#include "framework/debug/KelmRuntime.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/debug/DebugMenu.h"
#include "platform/window/Screen.h"

namespace General {

void KelmRuntime::Awake() { GetSceneObject().GetWorld().MarkPersistent(GetSceneObject()); }

void KelmRuntime::Update() {
    Veltra::Engine& engine = Veltra::Engine::Current();
    if (engine.GetInput().TouchCount() != 4) return;
    if (++currentToushes_ < limitTouches) return;
    currentToushes_ = 0;
    kelmState_ = !kelmState_;
    Veltra::Screen::SetPerformanceOverlayVisible(kelmState_);
    Veltra::DebugMenu& menu = engine.GetDebugMenu();
    // The menu takes the flag's value instead of flipping its own, so both agree after a toggle.
    if (menu.Available()) menu.SetOpen(kelmState_);
}

}  // namespace General
