#pragma once
// Puts its object's collider under physics: a dynamic body falls, is pushed
// and collides; a kinematic body is moved by its transform only and pushes
// without being pushed.
//
// A body needs a collider on the same object to take part; without one it is
// inert (no motion, forces and velocities are ignored). It moves the first
// collider on its object. Switching the body off (disabling it or its object)
// takes that collider out of the simulation; destroying the body leaves the
// collider behind as a static one.
//
// A kinematic body at rest costs what a static collider costs, whatever their
// number; setting its transform moves it in place (a teleport: what it touches
// is not given its speed). Switching between kinematic and dynamic rebuilds the
// body in the simulation, a few microseconds each.
//
// Velocities and forces are for dynamic bodies: a kinematic body has none and
// ignores forces. A body that leaves the simulation and comes back (its object
// deactivated, taken from a pool) starts at rest, or with the velocity set
// while it was away.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace Veltra {

class Collider;
class PhysicsBody;
class PhysicsWorld;

class Rigidbody : public Component {
public:
    float Mass() const { return mass_; }
    // In kilograms; a mass that is not positive is refused with a warning.
    void SetMass(float mass);
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);

    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    // Freezes rotation about each world axis that is true and frees the others.
    void FreezeRotation(bool x, bool y, bool z);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Pushes the body away from position with force × (1 − distance / radius),
    // distance taken from position to the body's centre, and nothing beyond
    // radius. A positive upwardsModifier moves the point the push comes from
    // that far down, so that the push lifts what it throws.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // In units per second.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // In radians per second about each world axis; frozen axes stay at zero.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    // True while the simulation does not move the body: a dynamic body at rest
    // for a while, a frozen one, any kinematic body, and a body outside the simulation.
    bool IsSleeping() const;
    // Also thaws a frozen body.
    void WakeUp();

    // Holds a dynamic body still where it is, for good: it stays dynamic to game code
    // but is a fixed box to the simulation, which then costs nothing for it per step
    // and lets what it touches sleep without it. For bodies that have come to rest and
    // are not to be disturbed again (a pile of debris). WakeUp, a force, a velocity or
    // SetKinematic thaws it, at rest. Nothing for a kinematic body.
    void Freeze();
    bool IsFrozen() const { return frozen_; }

    // The collider this body moves, or nullptr.
    Collider* GetCollider() const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class Collider;
    friend class PhysicsWorld;

    // The body in the simulation while it is dynamic there, else nullptr.
    PhysicsBody* MovingBody() const;
    PhysicsWorld* Physics() const;
    void UpdateSettings();
    void RefreshCollider();
    void Thaw();

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool frozen_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    // Set while the body is out of the simulation; given to it when it joins.
    Vector3 pendingVelocity_;
    Vector3 pendingAngularVelocity_;
    // Set once OnDestroy has run: its collider no longer counts it.
    bool leaving_ = false;
    // What GetCollider and MovingBody found last, as a step asks them of every loose
    // cube. Components are only ever added after the others, so the first collider stays
    // the first until it leaves, and this body, once the object's first, stays so until
    // it leaves itself.
    mutable Handle<Collider> collider_;
    mutable bool firstBody_ = false;
};

}  // namespace Veltra
