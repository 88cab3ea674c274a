#pragma once
// Where a mecha model's moving parts are: what the shooting controller turns, fires from
// and flashes, and the animator that poses the body. Indexed by ArmType (left 0, right 1);
// a part an arm does not have (a one-armed model's second weapon, a rocket launcher's
// ejection port) is an empty handle.

#include <array>

#include "platform/animation/Animator.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace Ferrox::Weapons {

struct MechaRig {
    using PerArm = std::array<Veltra::Handle<Veltra::SceneObject>, 2>;

    // Turns towards the crosshair; only its pitch (local x) is kept.
    Veltra::Handle<Veltra::SceneObject> weaponAimAnchor;
    // The weapon of each arm; copies the anchor's local rotation.
    PerArm weaponsByArm;
    // The muzzle of each arm: projectiles start here and fly along its forward.
    PerArm projectileAnchorsByArm;
    // The ejection port of each arm; both empty for weapons without sleeves.
    PerArm sleeveAnchorsByArm;
    // The muzzle flash of each arm.
    std::array<Veltra::Handle<Veltra::ParticleSystem>, 2> shootVfxsByArm;
    // Poses the model from the "Shoot", "ShootIndex", "IsShooting" and "IsIdle" parameters.
    Veltra::Handle<Veltra::Animator> animator;
    // The states this model plays in place of the shared controller's (installed by the
    // mecha's animation component at set-up).
    Veltra::AnimatorOverride overrideController;
};

}  // namespace Ferrox::Weapons
