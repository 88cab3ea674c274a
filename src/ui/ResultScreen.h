#pragma once
// The screen after a level (the lose screen's first half, the win screen's first half): the
// wallet, the level's earnings as "+1.2k", the goal's bar as the try left it (at the flag
// after a win, flashing; short of it after a loss), the turning glow and the two reward
// buttons.
// When the player has taken a reward (None for the decline button) and its ad is over, the
// screen raises the click its map gives that reward, and the level flow goes on.
//
// The close handler ends with the screen, and the buttons' own level-loaded handler with
// them.

#include "core/GameEnums.h"
#include "core/ScopedSubscription.h"
#include "data/containers/SerializedDictionary.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "progression/ButtonsResultConfig.h"
#include "progression/ButtonsResultController.h"
#include "ui/BaseScreen.h"
#include "widgets/CurrencyArea.h"
#include "widgets/DestructionProgressBar.h"

namespace Ferrox {

class ResultScreen : public BaseScreen {
public:
    static constexpr float RaysHalfTurnSeconds = 10.0f;

    // Authored.
    Veltra::Handle<Veltra::RectTransform> raysTransform;
    Veltra::Handle<CurrencyArea> wallet;
    Veltra::Handle<CurrencyArea> levelResult;
    Veltra::Handle<DestructionProgressBar> progressBar;
    Veltra::Handle<ButtonsResultController> buttonsResultController;
    // From the screens file: the rewards this screen may offer, and the click after each.
    ButtonsResultConfig::RewardedTypesByRank availableRewardedTypesData;
    General::SerializedDictionary<RewardedType, ClickType> screenCloseClickEventTypeByRewardType;

    // Called by the ScreensController right after it made the screen.
    virtual void Setup();
    void OnDestroy() override;

private:
    void HandleClose(RewardedType reward);
    void StartGlow();

    General::ScopedSubscription rewardsTaken_;
};

}  // namespace Ferrox
