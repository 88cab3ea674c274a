#include "ui/MainMenuScreen.h"

#include <memory>

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "progression/UpgradeViewController.h"

namespace Ferrox {

using General::Mediator::MC;

void MainMenuScreen::Setup() {
    std::shared_ptr<PlayerDb> playerDb;
    MC::Instance().GetSingleComponent(this, playerDb);
    GameEventSystem* bus = nullptr;
    MC::Instance().GetSingleComponent(this, bus);
    eventSystem_ = bus;
    if (CurrencyArea* area = wallet.Get(); area && playerDb) area->Init(playerDb->moneyAmount);
    if (UpgradeViewController* panel = upgradeViewController.Get()) panel->Setup();
    for (const Veltra::Handle<DefaultButton>& handle : playButtons)
        if (DefaultButton* button = handle.Get())
            button->ButtonClickedCallback().Subscribe(this, &MainMenuScreen::HandlePlay);
}

void MainMenuScreen::OnDestroy() {
    for (const Veltra::Handle<DefaultButton>& handle : playButtons)
        if (DefaultButton* button = handle.Get())
            button->ButtonClickedCallback().Unsubscribe(this, &MainMenuScreen::HandlePlay);
}

void MainMenuScreen::HandlePlay() {
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleClickType(playButtonClickType);
}

}  // namespace Ferrox
