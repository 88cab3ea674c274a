/*
 * Runs the screen shown during play. Setup connects the widgets and starts a clock; a restart
 * press then goes straight to the event bus or through an interstitial first, depending on that
 * clock. A money boost swaps the wallet for a temporary display, and CancelBoostMoney swaps it
 * back. The bus and the widgets are held by handles and checked at each use, because they can be
 * missing or end before the screen does.
 */
#include "ui/GameScreen.h"

#include <memory>

#include "combat/WeaponViewController.h"
#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "platform/core/Engine.h"
#include "platform/core/RoutineWaits.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"
#include "ui/LevelGoal.h"
#include "widgets/FreeScreenArea.h"

namespace Ferrox {

using General::Mediator::MC;

void GameScreen::Setup() {
    BindWallet(wallet);
    GameEventSystem* bus = nullptr;
    MC::Instance().GetSingleComponent(this, bus);
    eventSystem_ = bus;
    if (DefaultButton* button = restartButton.Get())
        restartClicks_ = button->ButtonClickedCallback().SubscribeScoped(this, &GameScreen::HandleRestart);
    LevelGoal::Find(*this).Show(progressBar.Get());
    AddWeaponPanel();
    StartRoutine(CountOpenedTime());
}

// The session about to start looks the panel up in the registry, where the new one
// replaces the panel of an earlier game screen.
void GameScreen::AddWeaponPanel() {
    Veltra::SceneObject* slot = weaponPanelSlot.Get();
    // Without a slot or a template name the screen simply has no weapon panel, and
    // weaponViewController keeps its value.
    if (!slot || weaponPanelTemplate.empty()) return;
    Veltra::SceneObject* panel = Veltra::Engine::Current().GetTemplates().Instantiate(weaponPanelTemplate, slot);
    weaponViewController = panel ? panel->GetComponent<Weapons::WeaponViewController>() : nullptr;
}

// Assigning an empty subscription ends the old one now, not later when the member is destroyed.
void GameScreen::OnDestroy() { restartClicks_ = {}; }

// The weapon panel's slot is the safe area that holds every widget of the screen.
std::optional<Veltra::Rect> GameScreen::FreeArea() const {
    const Veltra::SceneObject* safe = weaponPanelSlot.Get();
    return safe ? FreeScreenArea::Of(*safe) : std::nullopt;
}

Veltra::Routine GameScreen::CountOpenedTime() {
    for (;;) {
        co_await Veltra::WaitForSeconds{OpenedTimeStep};
        // Added only after the wait, so the count trails the real time by up to one step: at 9 s
        // it still reads 5.
        levelScreenOpenedTime += OpenedTimeStep;
    }
}

void GameScreen::HandleRestart() {
    if (safeLevelScreenOpenedTime > levelScreenOpenedTime) return Restart();
    // With no ad function set, the restart goes ahead instead of the press being lost.
    if (!adRequests.showInterstitial) return Restart();
    // The ad may end after this screen is gone (a state change meanwhile); then nothing
    // restarts on its behalf.
    Veltra::Handle<GameScreen> self(this);
    adRequests.showInterstitial([self] {
        if (GameScreen* screen = self.Get()) screen->Restart();
    });
}

void GameScreen::Restart() {
    // The screen only reports the choice; the restart is left to the bus, and without one nothing
    // happens.
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleClickType(ClickType::RestartLevel);
}

void GameScreen::BoostMoney(const std::string& boostCurrencyAreaTemplate, int multiplierCoefficient, float targetScale,
                            float animationTime) {
    CurrencyArea* area = wallet.Get();
    std::shared_ptr<PlayerDb> playerDb;
    MC::Instance().GetSingleComponent(this, playerDb);
    // Checked before anything changes, so a missing wallet or record leaves a running boost as it
    // is.
    if (!area || !playerDb) return;
    // Clears an earlier boost so that displays don't pile up. It also shows the wallet again, so
    // it must come before the wallet is hidden.
    CancelBoostMoney();
    area->GetSceneObject().SetActive(false);
    Veltra::SceneObject* display = Veltra::Engine::Current().GetTemplates().Instantiate(
        boostCurrencyAreaTemplate, area->GetSceneObject().Parent());
    auto* multiplier = display ? display->GetComponent<MultiplierCurrencyArea>() : nullptr;
    multiplierCurrencyArea = multiplier;
    if (!multiplier) return;
    multiplier->Init(playerDb->moneyAmount, multiplierCoefficient);
    auto* rect = display->GetComponent<Veltra::RectTransform>();
    if (!rect) return;
    // Grow, hold, shrink: an animationTime of 0.4 takes 0.4 + 0.2 + 0.4 = 1 s. The display then
    // stays at normal size until CancelBoostMoney.
    Veltra::Tween::NewSequence()
        .Append(Veltra::UiTween::Scale(*rect, {targetScale, targetScale}, animationTime))
        .AppendInterval(animationTime * 0.5f)
        .Append(Veltra::UiTween::Scale(*rect, {1.0f, 1.0f}, animationTime))
        .SetLink(GetSceneObject());
}

// Can be called with no boost running; it then just makes sure the wallet is active.
void GameScreen::CancelBoostMoney() {
    if (MultiplierCurrencyArea* multiplier = multiplierCurrencyArea.Get())
        Veltra::Object::Destroy(multiplier->GetSceneObject());
    multiplierCurrencyArea.Reset();
    if (CurrencyArea* area = wallet.Get()) area->GetSceneObject().SetActive(true);
}

}  // namespace Ferrox
