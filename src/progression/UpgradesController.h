#pragma once
// The rules of upgrades: raising a weapon of the current mecha by one level, paid with money
// or with a rewarded ad, and trading the mecha for the next one. After every change it
// rebuilds the current mecha's weapon statistics in the player record, where the player and
// the weapon session read them; it is the only writer of PlayerDb.currentMechaWeaponData.
//
// Set-up (once, by the boot's level-flow phase): the stored levels are brought in line with
// the configuration (a weapon the configuration still lists keeps its level, brought with a
// warning within the weapon's configured levels; what it no longer lists is dropped; what it
// adds starts at 0), then the statistics are rebuilt. A saved mecha that the configuration
// does not know, or knows without weapons, is replaced by its first mecha with a warning.
// The level was loaded before this set-up ran, so the mecha in it is then reloaded with the
// record's combination.
//
// A rewarded ad's outcome comes back later: it is dropped when this controller is gone by
// then, and only success upgrades. The controller remembers, for the run, which offers' last
// upgrade was paid by an ad: the upgrade panel is made anew at every showing of the main
// menu, and its cards read this to offer the same way each time (see UpgradeViewController). Registers itself
// (SetMode::None) under its own type and under its boot key on creation.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/IBootSetup.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "progression/AdRequests.h"
#include "progression/ProgressionEnums.h"
#include "progression/UpgradesConfig.h"

namespace Ferrox {

class GameEventSystem;
struct PlayerDb;
struct UpgradeDb;

class UpgradesController final : public Veltra::Component, public IBootSetup<UpgradesController> {
public:
    // Authored.
    Mecha::UpgradesConfig upgradesConfig;
    // How rewarded ads are shown; the registry's AdController unless a test hands in others.
    AdRequests adRequests = AdRequests::FromRegistry();

    void Awake() override;

    void Setup() override;
    // Set-up's two steps again, for a configuration changed at run time.
    void TryInitializeMechaDataToDb();
    // The current mecha's offers: its purchase offer first, then its weapons.
    std::vector<const Mecha::BaseUpgradeEntityConfig*> GetUpgradesConfigs() const;
    // Purchase pays the offer's price; Rewarded upgrades after a watched ad; Max does nothing.
    // An offer without a next level, or a purchase the money does not cover (a price equal
    // to the money is covered), is refused with a warning. False when nothing was done or
    // asked for; true for a purchase made or an ad shown. onCompleteUpgrade runs after a
    // successful upgrade.
    bool TryUpgrade(const Mecha::BaseUpgradeEntityConfig* upgradeConfig, UpgradeButtonType buttonType,
                    std::function<void()> onCompleteUpgrade);
    // Whether the offer's last upgrade taken in this run was paid by a rewarded ad.
    bool LastUpgradeWasRewarded(const Mecha::BaseUpgradeEntityConfig& upgradeConfig) const;

private:
    bool CanPurchase(const Mecha::BaseUpgradeEntityConfig& upgradeConfig) const;
    static bool HasNextLevel(const Mecha::BaseUpgradeEntityConfig& upgradeConfig, std::string_view what);
    void SynchronizeUpgrades();
    void ClampStoredLevels();
    void EnsureKnownMecha();
    void ActualizeWeaponDataToDb();
    void HandleUpgrade(const Mecha::BaseUpgradeEntityConfig* upgradeConfig, UpgradeMethod upgradeMethod);
    void UpgradeWeapon(const Mecha::WeaponUpgradeEntityConfig& weaponUpgradeConfig, UpgradeMethod upgradeMethod);
    void PurchaseNewMecha(const Mecha::MechaPurchaseEntityConfig& mechaPurchaseConfig);
    void ReloadPlayer();

    std::shared_ptr<PlayerDb> playerDb_;
    std::shared_ptr<UpgradeDb> upgradeDb_;
    // Offers of upgradesConfig whose last upgrade an ad paid for; compared, never followed.
    std::vector<const Mecha::BaseUpgradeEntityConfig*> paidByAdLast_;
    Veltra::Handle<GameEventSystem> eventSystem_;
};

}  // namespace Ferrox
