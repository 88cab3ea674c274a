/*
 * Turns calls about idling and shooting into animator parameters, each passing first through a
 * shared check that the animator still exists.
 */
#include "combat/PlayerAnimatorController.h"

#include "combat/MechaAnimation.h"

namespace Ferrox::Weapons {

void PlayerAnimatorController::Setup() {
    Veltra::Animator* target = animator.Get();
    if (!target) return;
    if (target->Controller().states.empty()) target->SetController(MechaAnimation::Controller());
    target->ApplyOverride(overrideController);
    Prepare();
}

void PlayerAnimatorController::ChangeIdleState(bool isIdle) {
    if (Prepare()) animator->SetBool(isIdle_, isIdle);
}

void PlayerAnimatorController::ShootingAnimation(int shootNumber) {
    if (!Prepare()) return;
    // The index goes in before the trigger, so the state the trigger starts already sees which arm
    // fired.
    animator->SetInteger(shootIndex_, shootNumber);
    animator->SetTrigger(shoot_);
}

void PlayerAnimatorController::ChangeShootingState(bool isShooting) {
    if (Prepare()) animator->SetBool(isShooting_, isShooting);
}

bool PlayerAnimatorController::Prepare() {
    // The ids depend only on names, so they are kept even if no animator is alive; the handle is
    // checked afresh on every call.
    if (!isInitialized_) {
        shoot_ = Veltra::Animator::StringToHash(MechaAnimation::Shoot);
        shootIndex_ = Veltra::Animator::StringToHash(MechaAnimation::ShootIndex);
        isShooting_ = Veltra::Animator::StringToHash(MechaAnimation::IsShooting);
        isIdle_ = Veltra::Animator::StringToHash(MechaAnimation::IsIdle);
        isInitialized_ = true;
    }
    return animator.IsAlive();
}

}  // namespace Ferrox::Weapons
