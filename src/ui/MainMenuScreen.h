#pragma once
// The main menu before a level: the wallet, the level's goal (its number and the empty bar
// with the target's flag, as the game screen will show them), the play button(s) and the
// upgrade panel. Each play button raises playButtonClickType (StartLevel) on the event bus.

#include <vector>

#include "core/GameEnums.h"
#include "core/ScopedSubscription.h"
#include "platform/core/Handle.h"
#include "ui/BaseScreen.h"
#include "widgets/CurrencyArea.h"
#include "widgets/DefaultButton.h"
#include "widgets/DestructionProgressBar.h"

namespace Ferrox {

class GameEventSystem;
class UpgradeViewController;

class MainMenuScreen final : public BaseScreen {
public:
    // Authored.
    Veltra::Handle<CurrencyArea> wallet;
    Veltra::Handle<DestructionProgressBar> progressBar;
    std::vector<Veltra::Handle<DefaultButton>> playButtons;
    ClickType playButtonClickType = ClickType::StartLevel;
    Veltra::Handle<UpgradeViewController> upgradeViewController;

    // Called by the ScreensController right after it made the screen.
    void Setup();
    void OnDestroy() override;
    // Above the upgrade panel, below the wallet and the goal: where the mecha shows (the play
    // button stands over the middle of it).
    std::optional<Veltra::Rect> FreeArea() const override;

private:
    void HandlePlay();

    Veltra::Handle<GameEventSystem> eventSystem_;
    std::vector<General::ScopedSubscription> playClicks_;
};

}  // namespace Ferrox
