/*
 * Swaps the one full screen as the game state changes. Awake registers the component, Setup finds
 * the event bus through the mediator and subscribes, and from then on a state change runs through
 * GameStateHandling into Show, which tears down the old screen, instantiates the template and
 * checks it. Show fills in a result screen's reward data before returning, and GameStateHandling
 * calls the screen's own Setup afterwards, so that Setup finds its data in place. The two config
 * members have to be filled before the first state is handled.
 */
#include "ui/ScreensController.h"

#include <fmt/format.h>

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/system/Log.h"
#include "ui/GameScreen.h"
#include "ui/LoseScreen.h"
#include "ui/MainMenuScreen.h"
#include "ui/WinScreen.h"
#include "widgets/OverlayController.h"

namespace Ferrox {

using General::Mediator::MC;
using General::Mediator::SetMode;

namespace ScreensControllerParts {

// The template name comes from configuration, so the component made from it is tested by its real
// type against the kind its entry claims.
bool Carries(const BaseScreen& screen, ScreenKind kind) {
    switch (kind) {
        case ScreenKind::MainMenu:
            return dynamic_cast<const MainMenuScreen*>(&screen) != nullptr;
        case ScreenKind::Game:
            return dynamic_cast<const GameScreen*>(&screen) != nullptr;
        case ScreenKind::Win:
            return dynamic_cast<const WinScreen*>(&screen) != nullptr;
        case ScreenKind::Lose:
            return dynamic_cast<const LoseScreen*>(&screen) != nullptr;
    }
    return false;
}

}  // namespace ScreensControllerParts

void ScreensController::Awake() {
    MC::Instance().Add(this, SetMode::None);
    MC::Instance().Add<IBootSetup<ScreensController>>(this, SetMode::None);
}

void ScreensController::Setup() {
    GameEventSystem* bus = nullptr;
    // With no bus nothing is stored, so a later Setup can still bind.
    if (!MC::Instance().GetSingleComponent(this, bus) || !bus) return;
    if (eventSystem_.Get() == bus) return;
    eventSystem_ = bus;
    gameStateChanges_ = bus->ChangedGameStateCallback().SubscribeScoped(this, &ScreensController::GameStateHandling);
    // The level flow's phase of the boot loads the first level, whose main menu state comes
    // before this phase: without this the first launch would open on no screen at all.
    if (bus->CurrentGameState() != GameState::Initialization) GameStateHandling(bus->CurrentGameState());
}

void ScreensController::OnDestroy() {
    gameStateChanges_.Reset();
    eventSystem_.Reset();
}

void ScreensController::GameStateHandling(GameState state) {
    switch (state) {
        case GameState::Initialization:
            return;
        case GameState::MainMenu:
            // Show returns nullptr when nothing could be made; the cast passes that on, and the
            // screen's Setup is skipped.
            if (auto* menu = dynamic_cast<MainMenuScreen*>(Show(ScreenKind::MainMenu))) menu->Setup();
            return;
        case GameState::Game:
            if (auto* game = dynamic_cast<GameScreen*>(Show(ScreenKind::Game))) game->Setup();
            return;
        case GameState::WinResult:
            if (auto* win = dynamic_cast<WinScreen*>(Show(ScreenKind::Win))) win->Setup();
            return;
        case GameState::LoseResult:
            if (auto* lose = dynamic_cast<ResultScreen*>(Show(ScreenKind::Lose))) lose->Setup();
            return;
    }
}

void ScreensController::DestroyCurrent() {
    if (BaseScreen* screen = currentScreen_.Get()) {
        Veltra::SceneObject& object = screen->GetSceneObject();
        // Out of sight and out of reach at once: the destruction itself waits for the
        // frame's end, as the screen may be inside one of its own button's clicks.
        object.SetActive(false);
        Veltra::Object::Destroy(object);
    }
    // The object lives on until the frame's end, so the handle is emptied here for CurrentScreen
    // to return nullptr at once.
    currentScreen_.Reset();
}

BaseScreen* ScreensController::Show(ScreenKind kind) {
    // Runs before the lookup, so a kind without a template still clears the previous screen.
    DestroyCurrent();
    OverlayController* overlay = nullptr;
    MC::Instance().GetSingleComponent(this, overlay);
    const ScreensConfig::ScreenTemplate* entry = screensConfig.Find(kind);
    if (!entry) return nullptr;
    // Without an overlay the screen is instantiated with no parent.
    Veltra::SceneObject* object = Veltra::Engine::Current().GetTemplates().Instantiate(
        entry->templateName, overlay ? &overlay->GetSceneObject() : nullptr);
    if (!object) return nullptr;
    object->SetName(entry->templateName);
    BaseScreen* screen = object->GetComponent<BaseScreen>();
    if (!screen || !ScreensControllerParts::Carries(*screen, kind)) {
        Veltra::Log::Warning(fmt::format("ScreensController: the template \"{}\" carries no {}; nothing is shown.",
                                         entry->templateName, ScreenKindName(kind)));
        Veltra::Object::Destroy(*object);
        return nullptr;
    }
    if (auto* result = dynamic_cast<ResultScreen*>(screen)) {
        const GameState state = kind == ScreenKind::Win ? GameState::WinResult : GameState::LoseResult;
        result->availableRewardedTypesData = buttonsResultConfig.AvailableRewardedTypes(state);
        result->screenCloseClickEventTypeByRewardType = entry->screenCloseClickEventTypeByRewardType;
        if (ButtonsResultController* buttons = result->buttonsResultController.Get())
            buttons->config = buttonsResultConfig;
    }
    // Set after the checks, so a rejected template is never reported as the current screen.
    currentScreen_ = screen;
    return screen;
}

}  // namespace Ferrox
