/*
 * Runs a firing from the frame's time check down to the pooled round and its sleeve. Update passes
 * the flag and interval checks and calls the virtual PrepareShoot, where a derived controller
 * decides how a firing is split into shots. ReleaseShoot is the shared step for one shot: recoil,
 * launch, count. Scene objects are reached through handles looked up at each use, so a missing
 * animator, flash or ejection port drops just its own effect.
 */
#include "combat/PlayerShootingController.h"

#include "combat/Bullet.h"
#include "combat/PlayerAnimatorController.h"
#include "combat/WeaponSleeve.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/system/Log.h"

namespace Ferrox::Weapons {

namespace {

// The enumerator's value is the index into the rig's per-arm arrays, so those arrays must be
// filled in the enum's order.
std::size_t IndexOf(ArmType arm) { return static_cast<std::size_t>(arm); }

}  // namespace

void PlayerShootingController::Setup(PlayerAnimatorController& animatorController, const WeaponData& weaponData) {
    // The weapon data is copied, so later changes to the caller's record arrive through
    // UpdateWeaponData alone.
    animatorController_ = animatorController;
    weaponData_ = weaponData;
}

void PlayerShootingController::UpdateWeaponData(const WeaponData& weaponData) { weaponData_ = weaponData; }

void PlayerShootingController::StartShoot() {
    isShooting_ = true;
    if (PlayerAnimatorController* animation = animatorController_.Get()) animation->ChangeShootingState(true);
}

void PlayerShootingController::StopShoot() {
    // The last firing time and the shot count stay, so quick taps cannot beat the interval and the
    // arms go on alternating where they left off.
    isShooting_ = false;
    if (PlayerAnimatorController* animation = animatorController_.Get()) animation->ChangeShootingState(false);
}

void PlayerShootingController::WeaponLookAt(const Veltra::Vector3& position) {
    Veltra::SceneObject* anchor = shootingSettings.rig.weaponAimAnchor.Get();
    if (!anchor) return;
    Veltra::Transform& pivot = anchor->GetTransform();
    pivot.LookAt(position);
    // Read back after LookAt has turned the anchor freely; swapping the two calls would keep the
    // previous aim's pitch.
    pivot.SetLocalEulerAngles({pivot.LocalEulerAngles().x, 0.0f, 0.0f});
    for (const auto& weapon : shootingSettings.rig.weaponsByArm)
        if (Veltra::SceneObject* arm = weapon.Get()) arm->GetTransform().SetLocalRotation(pivot.LocalRotation());
}

void PlayerShootingController::Update() {
    if (!isShooting_) return;
    const double now = Veltra::Engine::Current().GetTime().GameTime();
    if (now - lastShootTime_ < static_cast<double>(shootingSettings.timeBetweenShoot)) return;
    // Counted from the actual firing, so time past the interval is not made up: at 0.08 s with
    // frames of 0.05 s, a firing at 1.00 is followed by one at 1.10.
    lastShootTime_ = now;
    PrepareShoot();
}

void PlayerShootingController::PrepareShoot() {
    ReleaseShoot(ChooseShootArmType());
    InvokeShootCallback();
}

ArmType PlayerShootingController::ChooseShootArmType() const {
    // Count 0 gives the right arm, 1 the left, 2 the right again.
    return shootNumber_ % 2 < 1 ? ArmType::RightArm : ArmType::LeftArm;
}

void PlayerShootingController::ReleaseShoot(ArmType currentShootingArmType) {
    if (PlayerAnimatorController* animation = animatorController_.Get())
        animation->ShootingAnimation(static_cast<int>(currentShootingArmType));
    LaunchProjectile(currentShootingArmType);
    // Raised after the launch, because the arm choice reads it. It counts shots, not firings: a
    // two-armed pair adds 2.
    ++shootNumber_;
}

void PlayerShootingController::LaunchProjectile(ArmType currentShootingArmType) {
    Veltra::SceneObject* object = ObjectPool::ObjectPooler::Instance().GetObject(shootingSettings.bulletType);
    if (!object) return;  // the pooler has said why
    Bullet* projectile = object->GetComponent<Bullet>();
    if (!projectile) {
        Veltra::Log::Warning("PlayerShootingController: the pooled " + ObjectPool::NameOf(shootingSettings.bulletType) +
                             " has no Bullet; it is given back unfired.");
        // Nothing else holds the object at this point, so it has to go back here.
        ObjectPool::ObjectPooler::Instance().TrySendToPool(*object);
        return;
    }
    // The round must stand at the muzzle before Launch, because its ray is cast at launch.
    SetProjectileTransform(*projectile, currentShootingArmType);
    if (Veltra::ParticleSystem* flash = shootingSettings.rig.shootVfxsByArm[IndexOf(currentShootingArmType)].Get())
        flash->Play();
    projectile->Launch(weaponData_.ammoPower, weaponData_.ammoRadius);
    ReleaseSleeve(currentShootingArmType);
}

void PlayerShootingController::SetProjectileTransform(Bullet& projectile, ArmType currentShootingArmType) const {
    const ShotStart start = ShotStartOf(currentShootingArmType);
    projectile.GetTransform().SetPositionAndRotation(start.position, start.rotation);
}

PlayerShootingController::ShotStart PlayerShootingController::ShotStartOf(ArmType arm) const {
    Veltra::SceneObject* muzzle = shootingSettings.rig.projectileAnchorsByArm[IndexOf(arm)].Get();
    // Without a muzzle the controller's own place stands in, so the shot still goes off.
    const Veltra::Transform& from = muzzle ? muzzle->GetTransform() : GetTransform();
    const Veltra::Vector3 position = from.Position();
    // The yaw of 90 turns forward to +x and the pitch tilts it within the plane: a muzzle at (2,
    // 3, 0.4) with pitch 30 starts the round at (2, 3, 0), heading about (0.87, -0.5, 0).
    return {{position.x, position.y, 0.0f}, Veltra::Quaternion::Euler(from.EulerAngles().x, 90.0f, 0.0f)};
}

void PlayerShootingController::ReleaseSleeve(ArmType currentShootingArmType) {
    Veltra::SceneObject* port = shootingSettings.rig.sleeveAnchorsByArm[IndexOf(currentShootingArmType)].Get();
    // Checked before the pool is asked, so a weapon without ports takes no sleeve out.
    if (!port) return;
    Veltra::SceneObject* object = ObjectPool::ObjectPooler::Instance().GetObject(shootingSettings.sleeveObjectType);
    if (!object) return;
    WeaponSleeve* sleeve = object->GetComponent<WeaponSleeve>();
    if (!sleeve) {
        ObjectPool::ObjectPooler::Instance().TrySendToPool(*object);
        return;
    }
    const Veltra::Transform& ejection = port->GetTransform();
    object->GetTransform().SetPositionAndRotation(ejection.Position(), ejection.Rotation());
    sleeve->StartDisappear();
    // Up and right are unit vectors; on an upright mecha their sum is about 1.41 long, so a
    // sleeveForce of 1.5 gives an impulse of about 2.12.
    if (Veltra::Rigidbody* body = sleeve->Rb())
        body->AddForce((Veltra::Vector3::Up() + GetTransform().Right()) * shootingSettings.sleeveForce,
                       Veltra::ForceMode::Impulse);
}

}  // namespace Ferrox::Weapons
