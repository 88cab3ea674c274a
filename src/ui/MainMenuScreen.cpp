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
    if (!panel) return std::nullopt;
    // The play button stands over the middle of the play, as it always has: cut away as a
    // band, it would leave the level a strip between itself and the cards.
    std::vector<const Veltra::SceneObject*> playObjects;
    for (const Veltra::Handle<DefaultButton>& button : playButtons)
        if (const DefaultButton* play = button.Get()) playObjects.push_back(&play->GetSceneObject());
    return FreeScreenArea::Of(panel->GetSceneObject(), playObjects);
}

}  // namespace Ferrox
