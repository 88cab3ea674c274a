#pragma once
// The component on the root of every mecha template: binds the mecha's animation and its
// shooting controller to the game. It takes the weapon's statistics from the player record,
// turns the crosshair input of the event bus into aiming and firing, and spends one unit
// of the current weapon's ammunition for every firing the controller reports.
//
// Life: Setup (right after the loader placed it; idle) → Activate (a session starts: fresh
// statistics, aims at the last crosshair position if there was one, the aim line shows)
// → ResetData (the session ended: refilled, not firing, idle, no aim line). Its three
// crosshair handlers end with it.
//
// A weapon with no ammunition left does not fire: the touch that emptied it is let go, and
// a later touch starts nothing until a refill (so no count goes below zero), and its aim
// line goes.

#include <memory>

#include "core/GameEnums.h"
#include "core/ScopedSubscription.h"
#include "data/db/WeaponData.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace Ferrox {
class GameEventSystem;
struct PlayerDb;
}  // namespace Ferrox

namespace Ferrox::Weapons {

class AimLine;
class PlayerAnimatorController;
class PlayerShootingController;

class Player final : public Veltra::Component {
public:
    // Authored references to the template's own components.
    Veltra::Handle<PlayerAnimatorController> animatorController;
    Veltra::Handle<PlayerShootingController> shootingController;
    // Optional: the shot's line, shown while the mecha is in play and its weapon has rounds.
    Veltra::Handle<AimLine> aimLine;

    void Setup(Ferrox::MechaType mechaType, Ferrox::WeaponType weaponType);
    void Activate();
    void ResetData();

    Ferrox::MechaType MechaType() const { return mechaType_; }
    Ferrox::WeaponType WeaponType() const { return weaponType_; }
    bool IsSetUp() const { return playerDb_ != nullptr; }

private:
    void SubscribeOnGameEvents();
    void Shoot();
    void StartShoot();
    void StopShoot();
    void WeaponLookAt(Veltra::Vector3 position);
    int AmmoLeft() const;
    WeaponData CurrentWeaponData() const;

    Ferrox::MechaType mechaType_ = Ferrox::MechaType::Small;
    Ferrox::WeaponType weaponType_ = Ferrox::WeaponType::Minigun;
    std::shared_ptr<PlayerDb> playerDb_;
    Veltra::Handle<GameEventSystem> eventSystem_;
    General::ScopedSubscription shootSubscription_;
    General::ScopedSubscription crosshairStart_;
    General::ScopedSubscription crosshairUpdate_;
    General::ScopedSubscription crosshairEnd_;
};

}  // namespace Ferrox::Weapons
