/*
 * Keeps a weapon panel under its own canvas while the game state is Game. Each state change drops
 * the old panel, and a change to Game builds a new one, so no panel carries over between sessions.
 */
#include "combat/WeaponPanelHost.h"

#include "combat/CombatHudTemplates.h"
#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "platform/core/Engine.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/ui/Canvas.h"

namespace Ferrox::Weapons {

void WeaponPanelHost::Awake() {
    Veltra::Canvas& canvas = GetSceneObject().AddComponent<Veltra::Canvas>();
    canvas.SetReferenceResolution({CombatHudTemplates::ReferenceWidth, CombatHudTemplates::ReferenceHeight});
    canvas.SetMatchWidthOrHeight(0.5f);
    canvas.SetSortOrder(SortOrder);
    GameEventSystem* bus = nullptr;
    if (!General::Mediator::MC::Instance().GetSingleComponent(this, bus) || !bus) return;
    eventSystem_ = bus;
    bus->ChangedGameStateCallback().Subscribe(this, &WeaponPanelHost::HandleChangeGameState);
    // The callback reports changes only; a host that wakes with Game already running would
    // otherwise stay without a panel.
    if (bus->CurrentGameState() == GameState::Game) HandleChangeGameState(GameState::Game);
}

void WeaponPanelHost::OnDestroy() {
    // The subscription is undone by hand so the bus does not call a destroyed host; the handle may
    // be empty if the bus went first.
    if (GameEventSystem* bus = eventSystem_.Get()) {
        bus->ChangedGameStateCallback().Unsubscribe(this, &WeaponPanelHost::HandleChangeGameState);
    }
}

void WeaponPanelHost::HandleChangeGameState(GameState newGameState) {
    // At once, not at the frame's end: the session about to start looks for the new one.
    if (Veltra::SceneObject* old = panel_.Get()) Veltra::Object::DestroyImmediate(*old);
    panel_.Reset();
    if (newGameState != GameState::Game) return;
    panel_ = Veltra::Engine::Current().GetTemplates().Instantiate(CombatHudTemplates::WeaponPanel, &GetSceneObject());
}

}  // namespace Ferrox::Weapons
