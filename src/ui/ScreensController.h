#pragma once
// Shows exactly one full screen, chosen by the game state: the main menu before a level,
// the game screen during play, the win or lose screen after it. Initialization keeps the
// screen that is there. Every other state change, also to the state already shown (the
// bus tells every change), destroys the screen and makes a fresh one from the first
// template of its kind, under the OverlayController, and sets it up. A kind without a
// template shows nothing.
//
// It registers itself under its own type and as IBootSetup<ScreensController> on creation;
// the boot's interface phase calls Setup, which starts following the game state and shows
// the screen of the state already reached (the first level's main menu comes before it).

#include <string_view>

#include "core/GameEnums.h"
#include "core/IBootSetup.h"
#include "core/ScopedSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "progression/ButtonsResultConfig.h"
#include "ui/BaseScreen.h"
#include "ui/ScreenKind.h"
#include "ui/ScreensConfig.h"

namespace Ferrox {

class GameEventSystem;

class ScreensController final : public Veltra::Component, public IBootSetup<ScreensController> {
public:
    // Authored.
    ScreensConfig screensConfig;
    // The result screens' reward lists (per game state), handed to each result screen.
    ButtonsResultConfig buttonsResultConfig;

    // The screen shown, or nullptr.
    BaseScreen* CurrentScreen() const { return currentScreen_.Get(); }
    Veltra::Handle<BaseScreen> CurrentScreenHandle() const { return currentScreen_; }

    void Awake() override;
    void Setup() override;
    void OnDestroy() override;

private:
    void GameStateHandling(GameState state);
    // The made screen, or nullptr when its kind has no template.
    BaseScreen* Show(ScreenKind kind);
    void DestroyCurrent();

    Veltra::Handle<BaseScreen> currentScreen_;
    // The bus followed, so that a second Setup with the same bus changes nothing.
    Veltra::Handle<GameEventSystem> eventSystem_;
    General::ScopedSubscription gameStateChanges_;
};

}  // namespace Ferrox
