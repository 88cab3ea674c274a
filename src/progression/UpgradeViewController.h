#pragma once
// The upgrade panel of the main menu: one button per offer of the current mecha (the next
// mecha first, then one per weapon), made from a button template. Every button's mode is
// chosen again whenever the player's money changes and after every upgrade:
//   - an offer that can no longer be taken is closed (Max);
//   - an offer the money covers (a price equal to the money included: a player holding
//     exactly the price can pay it), a purchase-only offer, or an offer whose last upgrade
//     was paid by an ad shows the price, clickable only when the money reaches it;
//   - otherwise the offer is made for a rewarded ad, so an offer that costs more than the
//     player has is still there to take, and two ad upgrades never follow each other on
//     one offer.
// Whether the last upgrade was paid by an ad is the UpgradesController's memory, not the
// button's: the panel is made anew at every showing of the main menu, and a card that showed
// a price must not show "AD" the next time with nothing changed. So a card changes between
// the two only when the player sees a reason: the money crossing the price, or an upgrade
// taken on it (an ad that failed or was cut short takes none, and changes nothing).
//
// Each card says what its offer gives (UpgradeCardText), and confirms an upgrade taken on it
// once the upgrade is done: after the purchase, or after the ad that paid for it.
// After a mecha purchase the buttons are given the new mecha's offers: surplus buttons go,
// and missing ones are made, so a mecha with more offers than the last one shows them all.
//
// An upgrade's completion after a rewarded ad is dropped when the panel is gone by then.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ScopedSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Sprite.h"
#include "progression/BaseUpgradeEntityConfig.h"
#include "progression/UpgradeButton.h"

namespace Ferrox {

class UpgradesController;
struct PlayerDb;

class UpgradeViewController final : public Veltra::Component {
public:
    using ButtonOffer = std::pair<Veltra::Handle<UpgradeButton>, const Mecha::BaseUpgradeEntityConfig*>;

    // Authored: the template of one button.
    std::string upgradeButtonTemplate;

    // Called by the main-menu screen when it is set up.
    void Setup();
    // Each button and its offer, in creation order.
    const std::vector<ButtonOffer>& Buttons() const { return upgradeConfigsByButtonData_; }

    void OnDestroy() override;

private:
    void UpdateView();
    void ShowDetails(const Mecha::BaseUpgradeEntityConfig& offer, UpgradeButton& button);
    void InitButton(const Mecha::BaseUpgradeEntityConfig& config, UpgradeButton& button);
    void TryActualizeCurrentUpgrades();
    void AddButton(const Mecha::BaseUpgradeEntityConfig* offer);
    void HandleUpgradeButtonClick(UpgradeButton* upgradeButton);
    void HandleMoneyChanged(int money);
    Veltra::Sprite IconSprite(const std::string& name);

    std::vector<ButtonOffer> upgradeConfigsByButtonData_;
    // One per button, in the same order.
    std::vector<General::ScopedSubscription> buttonClicks_;
    Veltra::Handle<UpgradesController> upgradesController_;
    std::shared_ptr<PlayerDb> playerDb_;
    General::ScopedSubscription moneyChanges_;
    std::map<std::string, Veltra::Sprite> icons_;
};

}  // namespace Ferrox
