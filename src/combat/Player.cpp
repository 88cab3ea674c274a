/*
 * Connects a mecha to the player record and the event bus: crosshair events become aiming and
 * firing, and each shot the controller reports lowers the stored ammunition count. The count lives
 * in the record, keyed by weapon type, not in this component. Setup must come first, since it
 * fetches the record and the bus that the other methods rely on; until then the count reads as
 * zero and firing does not start.
 */
#include "combat/Player.h"

#include "combat/AimLine.h"
#include "combat/PlayerAnimatorController.h"
#include "combat/PlayerShootingController.h"
#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"

namespace Ferrox::Weapons {

void Player::Setup(Ferrox::MechaType mechaType, Ferrox::WeaponType weaponType) {
    General::Mediator::MC::Instance().GetSingleComponent(this, playerDb_);
    GameEventSystem* bus = nullptr;
    General::Mediator::MC::Instance().GetSingleComponent(this, bus);
    // Kept as a handle rather than the raw pointer, so later uses can check that the bus still
    // exists.
    eventSystem_ = bus;
    mechaType_ = mechaType;
    weaponType_ = weaponType;
    if (PlayerAnimatorController* animation = animatorController.Get()) {
        animation->Setup();
        animation->ChangeIdleState(true);
    }
    PlayerShootingController* shooting = shootingController.Get();
    // Without a shooting controller nothing is subscribed, so the mecha ignores the crosshair
    // altogether.
    if (!shooting) return;
    if (PlayerAnimatorController* animation = animatorController.Get()) {
        shooting->Setup(*animation, CurrentWeaponData());
    } else {
        // A mecha without animation still fires with its weapon's statistics.
        shooting->UpdateWeaponData(CurrentWeaponData());
    }
    shootSubscription_ = shooting->ShootCallback().SubscribeScoped(this, &Player::Shoot);
    SubscribeOnGameEvents();
}

void Player::SubscribeOnGameEvents() {
    GameEventSystem* bus = eventSystem_.Get();
    if (!bus) return;
    crosshairUpdate_ = bus->CrosshairInputUpdateCallback().SubscribeScoped(this, &Player::WeaponLookAt);
    crosshairStart_ = bus->CrosshairInputStartCallback().SubscribeScoped(this, &Player::StartShoot);
    crosshairEnd_ = bus->CrosshairInputEndCallback().SubscribeScoped(this, &Player::StopShoot);
}

void Player::Activate() {
    // The statistics are read again here because the record may have changed since Setup.
    if (PlayerShootingController* shooting = shootingController.Get()) shooting->UpdateWeaponData(CurrentWeaponData());
    if (PlayerAnimatorController* animation = animatorController.Get()) animation->ChangeIdleState(false);
    const GameEventSystem* bus = eventSystem_.Get();
    // A zero vector stands for no crosshair position yet, and the weapon then keeps its present
    // aim.
    if (bus && bus->LastCrosshairPosition() != Veltra::Vector3::Zero()) WeaponLookAt(bus->LastCrosshairPosition());
    if (AimLine* line = aimLine.Get()) {
        if (AmmoLeft() > 0) {
            line->Show(weaponType_, CurrentWeaponData().ammoRadius);
        } else {
            line->Hide();
        }
    }
}

void Player::ResetData() {
    // Refills to the weapon's full amount, whatever was left over.
    if (playerDb_) playerDb_->currentAmmoByWeaponData.Set(weaponType_, CurrentWeaponData().ammoAmount);
    StopShoot();
    if (AimLine* line = aimLine.Get()) line->Hide();
    if (PlayerAnimatorController* animation = animatorController.Get()) animation->ChangeIdleState(true);
}

void Player::Shoot() {
    if (!playerDb_) return;
    const int left = AmmoLeft();
    // A pair still in flight when the count ran out, or a count never handed out: nothing to take.
    if (left <= 0) return;
    // With 2 left, this stores 1 and firing goes on; with 1 left, it stores 0 and falls through to
    // stop the weapon and hide the line.
    playerDb_->currentAmmoByWeaponData.Set(weaponType_, left - 1);
    // The last unit is spent: a weapon with nothing left fires no more, whatever the touch.
    if (left - 1 > 0) return;
    StopShoot();
    if (AimLine* line = aimLine.Get()) line->Hide();
}

void Player::StartShoot() {
    // A dry weapon does not start; the session moves on to one that is not.
    if (AmmoLeft() <= 0) return;
    if (PlayerShootingController* shooting = shootingController.Get()) shooting->StartShoot();
}

void Player::StopShoot() {
    if (PlayerShootingController* shooting = shootingController.Get()) shooting->StopShoot();
}

void Player::WeaponLookAt(Veltra::Vector3 position) {
    if (PlayerShootingController* shooting = shootingController.Get()) shooting->WeaponLookAt(position);
}

// A missing record and a weapon without an entry both count as empty, so neither can start firing.
int Player::AmmoLeft() const {
    if (!playerDb_) return 0;
    const int* left = playerDb_->currentAmmoByWeaponData.Find(weaponType_);
    return left ? *left : 0;
}

// Returns a copy, or default statistics when the record or its entry is missing, so callers need
// no check of their own.
WeaponData Player::CurrentWeaponData() const {
    if (playerDb_)
        if (const WeaponData* data = playerDb_->currentMechaWeaponData.Find(weaponType_)) return *data;
    return {};
}

}  // namespace Ferrox::Weapons
