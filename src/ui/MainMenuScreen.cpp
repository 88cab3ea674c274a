#include "ui/MainMenuScreen.h"

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "progression/UpgradeViewController.h"

namespace Ferrox {

using General::Mediator::MC;

void MainMenuScreen::Setup() {
    BindWallet(wallet);
    GameEventSystem* bus = nullptr;
    MC::Instance().GetSingleComponent(this, bus);
    eventSystem_ = bus;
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
