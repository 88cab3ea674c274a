/*
 * Shows a row of offer buttons and keeps each one's texts, picture and mode in step with the
 * player's money and levels. Setup finds the controller and the player record, makes the buttons
 * and listens to the money; after that, a money change or a finished upgrade leads to UpdateView,
 * which redraws the whole row. A click goes the other way, into the controller's TryUpgrade, whose
 * completion redraws the panel and plays the gain on the card. The buttons and their click
 * subscriptions sit in two vectors matched by position, so they must grow and shrink together.
 */
#include "progression/UpgradeViewController.h"

#include <filesystem>

#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/system/Resources.h"
#include "platform/ui/UiSystem.h"
#include "progression/UpgradeCardText.h"
#include "progression/UpgradesController.h"

namespace Ferrox {

using General::Mediator::MC;

void UpgradeViewController::Setup() {
    UpgradesController* controller = nullptr;
    MC::Instance().GetSingleComponent(this, controller);
    upgradesController_ = controller;
    MC::Instance().GetSingleComponent(this, playerDb_);
    // A second Setup starts from nothing: the old buttons are destroyed first, or they would stay
    // beside the new ones. A handle may already be empty, hence the test.
    for (ButtonOffer& entry : upgradeConfigsByButtonData_)
        if (UpgradeButton* button = entry.first.Get()) Veltra::Object::Destroy(button->GetSceneObject());
    upgradeConfigsByButtonData_.clear();
    buttonClicks_.clear();
    if (controller)
        for (const Mecha::BaseUpgradeEntityConfig* offer : controller->GetUpgradesConfigs()) AddButton(offer);
    if (playerDb_)
        moneyChanges_ =
            playerDb_->moneyAmount.DataChanged().SubscribeScoped(this, &UpgradeViewController::HandleMoneyChanged);
    UpdateView();
}

void UpgradeViewController::OnDestroy() {
    moneyChanges_ = {};
    buttonClicks_.clear();
}

void UpgradeViewController::AddButton(const Mecha::BaseUpgradeEntityConfig* offer) {
    Veltra::SceneObject* object =
        Veltra::Engine::Current().GetTemplates().Instantiate(upgradeButtonTemplate, &GetSceneObject());
    UpgradeButton* button = object ? object->GetComponent<UpgradeButton>() : nullptr;
    // A template that gives no UpgradeButton adds to neither vector, which keeps the two the same
    // length.
    if (!button) return;
    button->Setup();
    buttonClicks_.push_back(
        button->ButtonClickedCallback().SubscribeScoped(this, &UpgradeViewController::HandleUpgradeButtonClick));
    upgradeConfigsByButtonData_.emplace_back(button, offer);
}

void UpgradeViewController::UpdateView() {
    // Comes first, since after a mecha purchase the buttons still hold the old mecha's offers.
    TryActualizeCurrentUpgrades();
    for (const auto& [handle, offer] : upgradeConfigsByButtonData_) {
        UpgradeButton* button = handle.Get();
        if (!button || !offer) continue;
        button->UpdateView(offer->upgradeName, IconSprite(offer->icon));
        ShowDetails(*offer, *button);
        if (offer->CanRelease()) {
            InitButton(*offer, *button);
            button->ChangeBackgroundImage(UpgradeState::Available);
        } else {
            button->SetMaxUpgradeView();
        }
        // Comes after the mode is chosen, and replaces the picture and background set above with
        // the inactive ones.
        if (!button->CanUpgrade()) {
            button->UpdateView(offer->upgradeName, IconSprite(offer->inActiveIcon));
            button->ChangeBackgroundImage(UpgradeState::NonAvailable);
        }
    }
}

void UpgradeViewController::ShowDetails(const Mecha::BaseUpgradeEntityConfig& offer, UpgradeButton& button) {
    UpgradesController* controller = upgradesController_.Get();
    if (!controller) return;
    button.ShowDetails(UpgradeCardText::LevelText(offer), UpgradeCardText::Figures(offer, controller->upgradesConfig));
}

// SetWasRewarded must come before WasRewarded is asked. At a price of 700, a player with 700 gets
// a clickable price; with 699 the offer turns to an ad, unless it is purchase-only or was last
// paid by an ad, when the price shows but cannot be clicked.
void UpgradeViewController::InitButton(const Mecha::BaseUpgradeEntityConfig& config, UpgradeButton& button) {
    if (UpgradesController* controller = upgradesController_.Get())
        button.SetWasRewarded(controller->LastUpgradeWasRewarded(config));
    const int price = config.GetPrice();
    const int money = playerDb_ ? playerDb_->moneyAmount.Value() : 0;
    if (price <= money || config.isOnlyPurchaseUpgrade || button.WasRewarded())
        button.SetPrice(price, money >= price);
    else
        button.SetRewarded();
}

void UpgradeViewController::TryActualizeCurrentUpgrades() {
    UpgradesController* controller = upgradesController_.Get();
    if (!controller || !playerDb_ || upgradeConfigsByButtonData_.empty()) return;
    // The last offer tells whose offers are shown. The first would not do: for a mecha with no
    // purchase offer of its own it is borrowed from another mecha.
    const Mecha::BaseUpgradeEntityConfig* last = upgradeConfigsByButtonData_.back().second;
    if (last && last->mechaType == playerDb_->currentMechaType) return;
    const std::vector<const Mecha::BaseUpgradeEntityConfig*> offers = controller->GetUpgradesConfigs();
    while (upgradeConfigsByButtonData_.size() > offers.size()) {
        if (UpgradeButton* button = upgradeConfigsByButtonData_.back().first.Get())
            Veltra::Object::Destroy(button->GetSceneObject());
        upgradeConfigsByButtonData_.pop_back();
        buttonClicks_.pop_back();
    }
    for (std::size_t i = 0; i < upgradeConfigsByButtonData_.size(); ++i)
        upgradeConfigsByButtonData_[i].second = offers[i];
    for (std::size_t i = upgradeConfigsByButtonData_.size(); i < offers.size(); ++i) AddButton(offers[i]);
}

void UpgradeViewController::HandleUpgradeButtonClick(UpgradeButton* upgradeButton) {
    UpgradesController* controller = upgradesController_.Get();
    if (!controller || !upgradeButton) return;
    for (const auto& [handle, offer] : upgradeConfigsByButtonData_) {
        if (handle.Get() != upgradeButton) continue;
        Veltra::Handle<UpgradeViewController> self(this);
        Veltra::Handle<UpgradeButton> card(upgradeButton);
        // An ad may end after the panel or the card is gone, so the callback holds handles and
        // asks them again. The gain text is made now, before the level rises.
        controller->TryUpgrade(offer, upgradeButton->ButtonType(),
                               [self, card, gain = UpgradeCardText::GainText(*offer)] {
                                   UpgradeViewController* panel = self.Get();
                                   if (!panel) return;
                                   panel->UpdateView();
                                   if (UpgradeButton* button = card.Get()) button->PlayConfirmation(gain);
                               });
        // A purchase completes inside TryUpgrade, and its UpdateView may add or remove buttons, so
        // the loop must not go on over the changed vector.
        return;
    }
}

void UpgradeViewController::HandleMoneyChanged(int /*money*/) { UpdateView(); }

Veltra::Sprite UpgradeViewController::IconSprite(const std::string& name) {
    if (name.empty()) return {};
    const auto found = icons_.find(name);
    if (found != icons_.end()) return found->second;
    // The names come from the upgrades file; the guard keeps them inside the assets.
    const std::filesystem::path file = Veltra::Resources::PathOf("ui/" + name, ".png");
    Veltra::Sprite sprite;
    if (!file.empty() && std::filesystem::exists(file))
        sprite = Veltra::Engine::Current().GetInterface().LoadSprite(file);
    // An empty sprite is stored as well, so a missing picture is looked for on disk once and not
    // at every redraw.
    icons_.emplace(name, sprite);
    return sprite;
}

}  // namespace Ferrox
