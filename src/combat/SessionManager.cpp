#include "combat/SessionManager.h"

#include <algorithm>

#include "combat/PlayerLoader.h"
#include "combat/WeaponViewController.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"

namespace Ferrox::Weapons {

void SessionManager::Setup(PlayerLoader& playerLoader) {
    General::Mediator::MC::Instance().GetSingleComponent(this, playerDb_);
    playerLoader_ = playerLoader;
    if (!playerDb_) return;
    // The weapon statistics are the upgrades' (UpgradesController writes them at boot).
    playerLoader.Load(playerDb_->currentMechaType, playerDb_->currentWeaponType);
}

void SessionManager::StartSession() {
    if (!playerDb_) return;
    SetupWeaponView();
    const WeaponState* current = weaponStatesByTypes_.Find(playerDb_->currentWeaponType);
    if (!current || *current != WeaponState::Available) {
        // The weapon kept from the last session has nothing this time: start with one that has.
        ImmediateChangePlayerWeapon();
        return;
    }
    SetButtonState(playerDb_->currentWeaponType, WeaponState::Selected);
    if (PlayerLoader* loader = playerLoader_.Get()) loader->ActivateCurrentPlayer();
}

void SessionManager::CompleteSession() {
    if (PlayerLoader* loader = playerLoader_.Get()) loader->ResetCurrentPlayer();
}

void SessionManager::SetupWeaponView() {
    // A new, empty table in place of the last session's. Assigned from a copy so that the
    // record's other listeners stay subscribed; ours is renewed below.
    const General::ObservableDictionary<WeaponType, int> fresh;
    playerDb_->currentAmmoByWeaponData = fresh;
    weaponStatesByTypes_ = {};
    ammoChanges_.Reset();
    for (const auto& [weaponType, weaponData] : playerDb_->currentMechaWeaponData) {
        // A weapon handed nothing is out from the start: the session never moves to it.
        const int count = std::max(weaponData.ammoAmount, 0);
        playerDb_->currentAmmoByWeaponData.Add(weaponType, count);
        weaponStatesByTypes_.Add(weaponType, count > 0 ? WeaponState::Available : WeaponState::NotAvailable);
    }
    WeaponViewController* panel = nullptr;
    General::Mediator::MC::Instance().GetSingleComponent(this, panel);
    weaponViewController_ = panel;
    weaponTypeChanges_.Reset();
    if (panel) {
        panel->Setup(playerDb_->currentAmmoByWeaponData);
        weaponTypeChanges_ =
            panel->ChangeWeaponTypeCallback().SubscribeScoped(this, &SessionManager::ChangePlayerWeapon);
    }
    ammoChanges_ = playerDb_->currentAmmoByWeaponData.ItemChangedCallback().SubscribeScoped(
        this, &SessionManager::HandleChangeAmmoAmount);
}

void SessionManager::HandleChangeAmmoAmount(WeaponType weaponType) {
    const int* count = playerDb_->currentAmmoByWeaponData.Find(weaponType);
    if (!count) return;
    const int left = *count;
    if (WeaponViewController* panel = weaponViewController_.Get()) panel->ChangeAmmoValue(weaponType, left);
    if (left != 0) return;
    WeaponState* state = weaponStatesByTypes_.Find(weaponType);
    // A weapon already given up (a second write of 0) is not given up again.
    if (!state || *state == WeaponState::NotAvailable) return;
    *state = WeaponState::NotAvailable;
    SetButtonState(weaponType, WeaponState::NotAvailable);
    if (WeaponViewController* panel = weaponViewController_.Get()) panel->ChangeWeaponSpriteByActivity(weaponType);
    ImmediateChangePlayerWeapon();
}

void SessionManager::ImmediateChangePlayerWeapon() {
    for (const auto& [weaponType, state] : weaponStatesByTypes_) {
        if (state != WeaponState::Available) continue;
        const WeaponType old = playerDb_->currentWeaponType;
        ChangePlayerWeapon(weaponType);
        if (playerDb_->currentWeaponType != old) SetButtonState(old, WeaponState::NotAvailable);
        return;
    }
    ammoEmptyCallback_.Raise();
}

void SessionManager::ChangePlayerWeapon(WeaponType newWeaponType) {
    const WeaponState* state = weaponStatesByTypes_.Find(newWeaponType);
    // A greyed button takes no taps; this keeps a tap that was on its way out too.
    if (state && *state == WeaponState::NotAvailable) return;
    SetButtonState(playerDb_->currentWeaponType, WeaponState::Available);
    playerDb_->currentWeaponType = newWeaponType;
    if (PlayerLoader* loader = playerLoader_.Get()) {
        loader->Load(playerDb_->currentMechaType, newWeaponType);
        loader->ActivateCurrentPlayer();
    }
    SetButtonState(newWeaponType, WeaponState::Selected);
}

void SessionManager::SetButtonState(WeaponType weaponType, WeaponState weaponState) {
    if (WeaponViewController* panel = weaponViewController_.Get())
        panel->UpdateWeaponButtonState(weaponType, weaponState);
}

}  // namespace Ferrox::Weapons
