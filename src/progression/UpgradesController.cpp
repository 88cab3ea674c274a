/*
 * Carries out upgrades and keeps the saved player and upgrade records in line with the
 * configuration. Setup finds the records, repairs them and only then loads the player. TryUpgrade
 * checks an offer and either takes the money at once or asks for an ad; both ways end in
 * HandleUpgrade, which raises a weapon's level or changes the mecha. The weapon statistics in the
 * player record are worked out from the offers, so they are written again whenever a level or the
 * mecha changes.
 */
#include "progression/UpgradesController.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "combat/CombatNames.h"
#include "combat/PlayerLoader.h"
#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "data/db/UpgradeDb.h"
#include "platform/system/Log.h"

namespace Ferrox {

using General::Mediator::MC;
using General::Mediator::SetMode;

void UpgradesController::Awake() {
    // Registered under two types, so that it can be found both as the controller and through the
    // boot interface.
    MC::Instance().Add(this, SetMode::None);
    MC::Instance().Add<IBootSetup<UpgradesController>>(this, SetMode::None);
}

void UpgradesController::Setup() {
    GameEventSystem* bus = nullptr;
    MC::Instance().GetSingleComponent(this, bus);
    eventSystem_ = bus;
    MC::Instance().GetSingleComponent(this, playerDb_);
    MC::Instance().GetSingleComponent(this, upgradeDb_);
    // The records are repaired before the player is loaded, or a mecha that the upgrades no longer
    // list could be loaded.
    TryInitializeMechaDataToDb();
    ReloadPlayer();
}

void UpgradesController::TryInitializeMechaDataToDb() {
    // A refused configuration leaves the records as they are.
    if (!playerDb_ || !upgradeDb_ || !upgradesConfig.FirstMecha()) return;
    // A configuration changed at run time may hold new offers at the old addresses.
    paidByAdLast_.clear();
    // The order matters. The first step gives every configured weapon a stored level, which the
    // second looks up without a test; the third settles the current mecha, whose statistics the
    // fourth writes.
    SynchronizeUpgrades();
    ClampStoredLevels();
    EnsureKnownMecha();
    ActualizeWeaponDataToDb();
}

std::vector<const Mecha::BaseUpgradeEntityConfig*> UpgradesController::GetUpgradesConfigs() const {
    if (!playerDb_) return {};
    return upgradesConfig.GetCurrentUpgradeDataByType(playerDb_->currentMechaType);
}

// True means that a purchase is done, but for an ad only that it was asked for: the upgrade
// follows later, or not at all. The completion runs only after an upgrade has been carried out.
bool UpgradesController::TryUpgrade(const Mecha::BaseUpgradeEntityConfig* upgradeConfig, UpgradeButtonType buttonType,
                                    std::function<void()> onCompleteUpgrade) {
    if (!upgradeConfig || !playerDb_) return false;
    if (buttonType == UpgradeButtonType::Purchase) {
        if (!CanPurchase(*upgradeConfig)) return false;
        // The price is taken before the level rises, so it is that of the step being bought.
        // Listeners to the money may run here, while the old level still stands; the completion
        // below comes after the upgrade.
        playerDb_->moneyAmount.SetValue(playerDb_->moneyAmount.Value() - upgradeConfig->GetPrice());
        HandleUpgrade(upgradeConfig, UpgradeMethod::Purchase);
        if (onCompleteUpgrade) onCompleteUpgrade();
        return true;
    }
    // Any other button type is refused, and so is an ad when no one has supplied the request, as
    // calling an empty function would throw.
    if (buttonType != UpgradeButtonType::Rewarded || !adRequests.showRewarded) return false;
    if (!HasNextLevel(*upgradeConfig, "rewarded upgrade")) return false;
    // The offer lives in this controller's configuration: it is good while the handle is.
    Veltra::Handle<UpgradesController> self(this);
    adRequests.showRewarded([self, upgradeConfig, done = std::move(onCompleteUpgrade)](bool isSuccess) {
        UpgradesController* controller = self.Get();
        if (!isSuccess || !controller) return;
        controller->HandleUpgrade(upgradeConfig, UpgradeMethod::Rewarded);
        if (done) done();
    });
    return true;
}

// The panel offers only what the player can take; anyone else calling (the bot, a test, a
// button that outlived a money change) must not push the money below zero or a level past
// the configuration.
bool UpgradesController::CanPurchase(const Mecha::BaseUpgradeEntityConfig& upgradeConfig) const {
    if (!HasNextLevel(upgradeConfig, "purchase")) return false;
    const int price = upgradeConfig.GetPrice();
    const int money = playerDb_->moneyAmount.Value();
    // The exact price is enough: 700 of 700 leaves 0.
    if (price <= money) return true;
    Veltra::Log::Warning(fmt::format("UpgradesController: {} costs {} and the player has {}; the purchase is refused.",
                                     upgradeConfig.upgradeName, price, money));
    return false;
}

bool UpgradesController::HasNextLevel(const Mecha::BaseUpgradeEntityConfig& upgradeConfig, std::string_view what) {
    if (upgradeConfig.CanRelease()) return true;
    Veltra::Log::Warning(
        fmt::format("UpgradesController: {} has no next level; the {} is refused.", upgradeConfig.upgradeName, what));
    return false;
}

// Works in two passes: what the configuration has and the record lacks is added at level 0, then
// what the configuration no longer lists is removed. Levels already stored are kept: with a saved
// Minigun at 3 and a newly listed Rocket, the Minigun stays at 3 and the Rocket starts at 0.
void UpgradesController::SynchronizeUpgrades() {
    auto& stored = upgradeDb_->allUpgrades;
    for (const auto& [mecha, weapons] : upgradesConfig.upgradesData) {
        stored.TryAdd(mecha, {});
        UpgradeDb::WeaponLevels& levels = stored.Get(mecha);
        for (const auto& entry : weapons) levels.TryAdd(entry.first, 0);
    }
    // Entries to remove are collected first, so that no table is changed while it is being walked.
    std::vector<MechaType> goneMechas;
    for (auto& [mecha, levels] : stored) {
        const Mecha::UpgradesConfig::WeaponOffers* weapons = upgradesConfig.upgradesData.Find(mecha);
        if (!weapons) {
            goneMechas.push_back(mecha);
            continue;
        }
        std::vector<WeaponType> goneWeapons;
        for (const auto& entry : levels)
            if (!weapons->ContainsKey(entry.first)) goneWeapons.push_back(entry.first);
        UpgradeDb::WeaponLevels& kept = stored.Get(mecha);
        for (WeaponType weapon : goneWeapons) kept.Remove(weapon);
    }
    for (MechaType mecha : goneMechas) stored.Remove(mecha);
}

// The offers read a level past the last as the last, but a purchase raises the stored number:
// left alone, a saved 11 would charge for levels that never come, and a saved -5 would charge
// five times before the weapon got better.
void UpgradesController::ClampStoredLevels() {
    for (const auto& [mecha, weapons] : upgradesConfig.upgradesData) {
        UpgradeDb::WeaponLevels& levels = upgradeDb_->allUpgrades.Get(mecha);
        for (const auto& [weapon, offer] : weapons) {
            int& level = levels.Get(weapon);
            const int last = static_cast<int>(offer.upgradesData.size()) - 1;
            // With four levels the last is 3, so a saved 11 becomes 3 and a saved -5 becomes 0.
            // The inner max covers an offer without levels, whose last is -1: std::clamp needs an
            // upper bound not below the lower one.
            const int kept = std::clamp(level, 0, std::max(last, 0));
            if (kept == level) continue;
            Veltra::Log::Warning(
                fmt::format("UpgradesController: the saved level {} of the {} mecha's {} is outside its levels 0 to "
                            "{}; it is now {}.",
                            level, Weapons::NameOf(mecha), Weapons::NameOf(weapon), last, kept));
            level = kept;
        }
    }
}

// Needs a configuration in which some mecha has weapons, since the result of FirstMecha is used
// without a test. Only the mecha is changed here; callers must run ActualizeWeaponDataToDb next,
// or the statistics would still be the old mecha's.
void UpgradesController::EnsureKnownMecha() {
    const MechaType saved = playerDb_->currentMechaType;
    if (upgradesConfig.HasWeapons(saved)) return;
    const MechaType first = *upgradesConfig.FirstMecha();
    Veltra::Log::Warning(
        fmt::format("UpgradesController: the upgrades list no weapons for the saved mecha {}; the player goes on with "
                    "the {} mecha.",
                    static_cast<int>(saved), Weapons::NameOf(first)));
    playerDb_->currentMechaType = first;
}

void UpgradesController::ActualizeWeaponDataToDb() {
    const Mecha::UpgradesConfig::WeaponOffers* weapons = upgradesConfig.upgradesData.Find(playerDb_->currentMechaType);
    if (!weapons || weapons->Empty()) return;
    // Assigned from a fresh table so that the record's listeners stay subscribed.
    General::ObservableDictionary<WeaponType, WeaponData> fresh;
    for (const auto& [weapon, offer] : *weapons) fresh.Add(weapon, offer.GetWeaponData());
    playerDb_->currentMechaWeaponData = fresh;
    // The selected weapon goes back to the table's first one, whichever was selected before,
    // because the new mecha may not have the old one.
    playerDb_->currentWeaponType = weapons->begin()->first;
}

// Offers are told apart by address, so the question must be asked with the configuration's own
// object, not a copy.
bool UpgradesController::LastUpgradeWasRewarded(const Mecha::BaseUpgradeEntityConfig& upgradeConfig) const {
    return std::find(paidByAdLast_.begin(), paidByAdLast_.end(), &upgradeConfig) != paidByAdLast_.end();
}

void UpgradesController::HandleUpgrade(const Mecha::BaseUpgradeEntityConfig* upgradeConfig,
                                       UpgradeMethod upgradeMethod) {
    if (!upgradeConfig) return;
    // Erasing first keeps at most one entry per offer and lets a purchase clear the mark: after an
    // ad the offer is listed, and after the next paid upgrade it is not.
    std::erase(paidByAdLast_, upgradeConfig);
    if (upgradeMethod == UpgradeMethod::Rewarded) paidByAdLast_.push_back(upgradeConfig);
    if (const auto* weapon = dynamic_cast<const Mecha::WeaponUpgradeEntityConfig*>(upgradeConfig))
        UpgradeWeapon(*weapon, upgradeMethod);
    else if (const auto* mecha = dynamic_cast<const Mecha::MechaPurchaseEntityConfig*>(upgradeConfig))
        PurchaseNewMecha(*mecha);
}

void UpgradesController::UpgradeWeapon(const Mecha::WeaponUpgradeEntityConfig& weaponUpgradeConfig,
                                       UpgradeMethod upgradeMethod) {
    // The offer's own mecha: the same as the current one, since only its offers are shown.
    UpgradeDb::WeaponLevels* levels = upgradeDb_->allUpgrades.Find(weaponUpgradeConfig.mechaType);
    if (!levels) return;
    int* level = levels->Find(weaponUpgradeConfig.weaponType);
    if (!level) return;
    // Raised before the statistics are asked for below, so that the record receives those of the
    // new level. The events carry the new number as well: going from 2 to 3 reports 3.
    ++*level;
    if (weaponUpgradeConfig.mechaType == playerDb_->currentMechaType)
        playerDb_->currentMechaWeaponData.Set(weaponUpgradeConfig.weaponType, weaponUpgradeConfig.GetWeaponData());
    GameEventSystem* bus = eventSystem_.Get();
    // Without an event system the upgrade still stands; only the report is left out.
    if (!bus) return;
    if (upgradeMethod == UpgradeMethod::Rewarded)
        bus->HandleWeaponUpgradeRewarded(*level);
    else
        bus->HandleWeaponUpgrade(*level);
}

void UpgradesController::PurchaseNewMecha(const Mecha::MechaPurchaseEntityConfig& mechaPurchaseConfig) {
    playerDb_->currentMechaType = mechaPurchaseConfig.GetNewMechaType();
    // A configuration is checked to list the offered mecha, but that mecha's weapon table may be
    // empty; the player then falls back to the first mecha that has weapons.
    EnsureKnownMecha();
    ActualizeWeaponDataToDb();
    ReloadPlayer();
    // Sent last, so that listeners find the record already on the new mecha.
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleMechaPurchase();
}

// Reads the mecha and the weapon from the record, so it must follow ActualizeWeaponDataToDb
// whenever the mecha has changed.
void UpgradesController::ReloadPlayer() {
    if (!playerDb_) return;
    Weapons::PlayerLoader* loader = nullptr;
    // Between levels there may be none; the next level's session loads the record's mecha.
    MC::Instance().GetSingleComponent(this, loader, false);
    if (loader) loader->Load(playerDb_->currentMechaType, playerDb_->currentWeaponType);
}

}  // namespace Ferrox
