#pragma once
// Fires the mecha's weapon while the crosshair touch is held: at most once a frame, and
// only once timeBetweenShoot of game time has passed since the last firing (a new touch
// fires in its first frame when that much has passed). A firing takes a projectile from
// the pool, stands it at the firing arm's muzzle in the wall's plane (z = 0) facing the
// muzzle's pitch, flashes the muzzle, plays the arm's recoil, launches the projectile with
// the weapon's damage and radius, and ejects a sleeve where the weapon has ejection ports.
//
// Single-armed firing alternates the arms shot by shot, the right one first; each firing
// raises ShootCallback once, which the player answers by spending one unit of ammunition.
// The two-armed variant (PlayerShootingBimanalController) fires a pair one frame apart and
// raises it once per pair.
//
// The controller never looks at the ammunition: the player stops it when the weapon has
// none left. Aiming turns the aim anchor towards the crosshair and keeps only its pitch,
// which both weapons copy.

#include "combat/ShootingSettings.h"
#include "core/Callback.h"
#include "core/CallbackView.h"
#include "core/GameEnums.h"
#include "data/db/WeaponData.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Ferrox::Weapons {

class Bullet;
class PlayerAnimatorController;

class PlayerShootingController : public Veltra::Component {
public:
    // Where a round stands when it is launched: at the muzzle, in the wall's plane (z = 0),
    // facing along (cos p, -sin p, 0) for the muzzle's pitch p.
    struct ShotStart {
        Veltra::Vector3 position;
        Veltra::Quaternion rotation;
        Veltra::Vector3 Direction() const { return rotation * Veltra::Vector3::Forward(); }
    };

    // Authored: the mecha's shooting settings and its rig.
    ShootingSettings shootingSettings;

    CallbackView<> ShootCallback() { return CallbackView<>(shootCallback_); }

    void Setup(PlayerAnimatorController& animatorController, const WeaponData& weaponData);
    void UpdateWeaponData(const WeaponData& weaponData);
    void StartShoot();
    void StopShoot();
    void WeaponLookAt(const Veltra::Vector3& position);
    void ResetData() { StopShoot(); }

    bool IsShooting() const { return isShooting_; }
    int ShootNumber() const { return shootNumber_; }
    const WeaponData& CurrentWeaponData() const { return weaponData_; }

    // The arm whose round goes out next, and where that round would start if it went now.
    virtual ArmType NextShootingArm() const { return ChooseShootArmType(); }
    ShotStart NextShotStart() const { return ShotStartOf(NextShootingArm()); }
    ShotStart ShotStartOf(ArmType arm) const;

    void Update() override;

protected:
    virtual void PrepareShoot();
    void ReleaseShoot(ArmType currentShootingArmType);
    void ReleaseProjectile(ArmType currentShootingArmType) { LaunchProjectile(currentShootingArmType); }
    void LaunchProjectile(ArmType currentShootingArmType);
    void SetProjectileTransform(Bullet& projectile, ArmType currentShootingArmType) const;
    void ReleaseSleeve(ArmType currentShootingArmType);
    void InvokeShootCallback() { shootCallback_.Raise(); }

private:
    ArmType ChooseShootArmType() const;

    General::Callback<> shootCallback_;
    WeaponData weaponData_;
    bool isShooting_ = false;
    // Game time of the last firing.
    double lastShootTime_ = 0.0;
    int shootNumber_ = 0;
    Veltra::Handle<PlayerAnimatorController> animatorController_;
};

}  // namespace Ferrox::Weapons
