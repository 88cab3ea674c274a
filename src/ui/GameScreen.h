#pragma once
// The screen during play: the wallet, the restart button, the level's goal between them
// (its number, and a bar that the destruction progress fills towards a flag at the target)
// and the level's weapon panel, at the screen's edges so the wall and the mecha stay in view.
//
// Restart: within the first safeLevelScreenOpenedTime seconds (counted in 5-second steps,
// so from the second step on, 10 s after the screen opened) a restart happens at once;
// later an interstitial plays first and the restart follows when it is over, shown or
// failed. A press while another ad is under way is dropped with the request, and a later
// press tries again; an interstitial that ends after the screen is gone restarts nothing.
//
// The weapon panel is made afresh with every game screen (every start, restart and
// continue), so each session fills a new one.

#include <string>

#include "core/GameEnums.h"
#include "core/ScopedSubscription.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "progression/AdRequests.h"
#include "ui/BaseScreen.h"
#include "widgets/CurrencyArea.h"
#include "widgets/DefaultButton.h"
#include "widgets/DestructionProgressBar.h"
#include "widgets/MultiplierCurrencyArea.h"

namespace Ferrox {

class GameEventSystem;

namespace Weapons {
class WeaponViewController;
}

class GameScreen final : public BaseScreen {
public:
    static constexpr float OpenedTimeStep = 5.0f;

    // Authored.
    Veltra::Handle<CurrencyArea> wallet;
    Veltra::Handle<DefaultButton> restartButton;
    Veltra::Handle<DestructionProgressBar> progressBar;
    // Where the weapon panel goes (from its template), and the panel made there.
    Veltra::Handle<Veltra::SceneObject> weaponPanelSlot;
    std::string weaponPanelTemplate;
    Veltra::Handle<Weapons::WeaponViewController> weaponViewController;
    float safeLevelScreenOpenedTime = 7.0f;
    // Seconds since the screen opened, in steps of OpenedTimeStep.
    float levelScreenOpenedTime = 0.0f;
    // The money-multiplier display while a booster runs.
    Veltra::Handle<MultiplierCurrencyArea> multiplierCurrencyArea;
    // The interstitial before a late restart; the AdController in the registry unless a
    // test hands in its own.
    AdRequests adRequests = AdRequests::FromRegistry();

    // Called by the ScreensController right after it made the screen.
    void Setup();
    // The money display of a money booster: the wallet gives way to a display made from
    // boostCurrencyAreaTemplate, showing the money and "x{multiplierCoefficient}", which
    // swells to targetScale and back over animationTime each way.
    void BoostMoney(const std::string& boostCurrencyAreaTemplate, int multiplierCoefficient, float targetScale,
                    float animationTime);
    void CancelBoostMoney();

    void OnDestroy() override;
    // Between the top bar and the weapon panel, inside the safe area.
    std::optional<Veltra::Rect> FreeArea() const override;

private:
    void HandleRestart();
    void Restart();
    void AddWeaponPanel();
    Veltra::Routine CountOpenedTime();

    Veltra::Handle<GameEventSystem> eventSystem_;
    General::ScopedSubscription restartClicks_;
};

}  // namespace Ferrox
