#include "ui/MainMenuScreen.h"

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "progression/UpgradeViewController.h"
#include "ui/LevelGoal.h"
#include "widgets/FreeScreenArea.h"

namespace Ferrox {

using General::Mediator::MC;

void MainMenuScreen::Setup() {
    BindWallet(wallet);
    GameEventSystem* bus = nullptr;
    MC::Instance().GetSingleComponent(this, bus);
    eventSystem_ = bus;
    LevelGoal::Find(*this).Show(progressBar.Get());
    if (UpgradeViewController* panel = upgradeViewController.Get()) panel->Setup();
    playClicks_.clear();
    for (const Veltra::Handle<DefaultButton>& handle : playButtons)
        if (DefaultButton* button = handle.Get())
            playClicks_.push_back(button->ButtonClickedCallback().SubscribeScoped(this, &MainMenuScreen::HandlePlay));
}

void MainMenuScreen::OnDestroy() { playClicks_.clear(); }

void MainMenuScreen::HandlePlay() {
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleClickType(playButtonClickType);
}

std::optional<Veltra::Rect> MainMenuScreen::FreeArea() const {
    const Veltra::RectTransform* panel = content.Get();
    return panel ? FreeScreenArea::Of(panel->GetSceneObject()) : std::nullopt;
}

}  // namespace Ferrox
