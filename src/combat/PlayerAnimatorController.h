#pragma once
// The mecha's side of its animator: installs the model's override on set-up and drives
// the four parameters the poses read — the trigger "Shoot" with the integer "ShootIndex"
// (the arm that fired: 0 left, 1 right), and the bools "IsShooting" and "IsIdle".
//
// The parameters are set by their hashed ids, computed once, on the first call that needs
// them. An animator without a controller gets the shared mecha controller first, so a
// model that brings only its override still poses.

#include "combat/MechaRig.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Ferrox::Weapons {

class PlayerAnimatorController final : public Veltra::Component {
public:
    // Authored: the model's animator and the states it plays instead of the shared ones.
    Veltra::Handle<Veltra::Animator> animator;
    Veltra::AnimatorOverride overrideController;

    void Setup();
    void ChangeIdleState(bool isIdle);
    // The arm that fired (ArmType's value), then one "Shoot".
    void ShootingAnimation(int shootNumber);
    void ChangeShootingState(bool isShooting);

    bool IsInitialized() const { return isInitialized_; }

private:
    // Computes the parameter ids once; false when there is no animator to drive.
    bool Prepare();

    bool isInitialized_ = false;
    int shoot_ = 0;
    int shootIndex_ = 0;
    int isShooting_ = 0;
    int isIdle_ = 0;
};

}  // namespace Ferrox::Weapons
