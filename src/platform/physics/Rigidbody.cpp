/*
 * Holds a body's settings and carries them, with forces and velocities, to the Bullet body that
 * belongs to the object's first collider. Nearly every call goes through MovingBody, which gives
 * nothing unless that collider is simulated as dynamic; a force is then dropped, a velocity kept
 * as pending. Mass, gravity and constraints are applied in place by UpdateSettings, while
 * kinematic, frozen, enabled and destroyed states go through RefreshCollider, which has the
 * collider brought in line. Calls that push the body thaw it first, because a frozen body is not
 * dynamic in the simulation.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/PhysicsBody.h"
#include "platform/system/Log.h"

namespace Veltra {

void Rigidbody::SetMass(float mass) {
    // The negated comparison also refuses NaN, for which mass > 0 is false; isfinite refuses
    // infinity.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("Physics: rigid body on '" + Name() + "' cannot have mass " + std::to_string(mass) +
                     "; it stays " + std::to_string(mass_) + ".");
        return;
    }
    mass_ = mass;
    UpdateSettings();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // A frozen body goes on even when the value is unchanged, so SetKinematic(false) thaws it.
    if (kinematic == kinematic_ && !frozen_) return;
    kinematic_ = kinematic;
    frozen_ = false;
    RefreshCollider();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    UpdateSettings();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    UpdateSettings();
}

void Rigidbody::FreezeRotation(bool x, bool y, bool z) {
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    if (x) constraints = constraints | RigidbodyConstraints::FreezeRotationX;
    if (y) constraints = constraints | RigidbodyConstraints::FreezeRotationY;
    if (z) constraints = constraints | RigidbodyConstraints::FreezeRotationZ;
    SetConstraints(constraints);
}

// A force acts over the whole next step, an impulse at once: with mass 2 and a step of 0.02 s, a
// force of 100 adds 1 unit per second, an impulse of 100 adds 50.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    Thaw();
    PhysicsBody* body = MovingBody();
    if (!body) return;
    btRigidBody& bullet = body->Bullet();
    // Bullet adds up forces until the end of the next step and then clears them.
    if (mode == ForceMode::Force)
        bullet.applyCentralForce(ToBullet(force));
    else
        bullet.applyCentralImpulse(ToBullet(force));
    // Bullet does not wake a sleeping body when a force is applied to it.
    bullet.activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!(radius > 0.0f)) {
        Log::Warning("Physics: an explosion needs a positive radius; '" + Name() + "' is not pushed.");
        return;
    }
    Thaw();
    const PhysicsBody* body = MovingBody();
    if (!body) return;
    const Vector3 center = body->WorldCenter();
    const float distance = Vector3::Distance(center, position);
    if (distance >= radius) return;
    // The modifier bends the direction only, not the falloff. With the centre at (3, 0, 0),
    // position at the origin, modifier 4, radius 6 and force 100, the direction is (0.6, 0.8, 0),
    // the strength 50 and the push (30, 40, 0).
    Vector3 direction = (center - (position - Vector3::Up() * upwardsModifier)).Normalized();
    if (direction == Vector3::Zero()) direction = Vector3::Up();
    AddForce(direction * (force * (1.0f - distance / radius)), mode);
}

Vector3 Rigidbody::Velocity() const {
    if (const PhysicsBody* body = MovingBody()) return FromBullet(body->Bullet().getLinearVelocity());
    // A velocity set on a kinematic body is stored but not reported while it stays kinematic.
    return kinematic_ ? Vector3::Zero() : pendingVelocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    Thaw();
    PhysicsBody* body = MovingBody();
    if (!body) {
        pendingVelocity_ = velocity;
        return;
    }
    body->Bullet().setLinearVelocity(ToBullet(velocity));
    body->Bullet().activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    if (const PhysicsBody* body = MovingBody()) return FromBullet(body->Bullet().getAngularVelocity());
    return kinematic_ ? Vector3::Zero() : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    Thaw();
    PhysicsBody* body = MovingBody();
    if (!body) {
        pendingAngularVelocity_ = velocity;
        return;
    }
    // Bullet applies the frozen axes in its solver only, not to a velocity set by hand.
    btRigidBody& bullet = body->Bullet();
    // With an angular factor of (0, 1, 1), a velocity of (1, 2, 3) is set as (0, 2, 3).
    bullet.setAngularVelocity(ToBullet(velocity) * bullet.getAngularFactor());
    bullet.activate(true);
}

bool Rigidbody::IsSleeping() const {
    const PhysicsBody* body = MovingBody();
    return !body || body->Bullet().getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    Thaw();
    if (PhysicsBody* body = MovingBody()) body->Bullet().activate(true);
}

void Rigidbody::Freeze() {
    if (kinematic_ || frozen_) return;
    frozen_ = true;
    // Velocity reads these while the body is frozen, and they are what it gets when it joins
    // again, so clearing them makes it thaw at rest.
    pendingVelocity_ = Vector3::Zero();
    pendingAngularVelocity_ = Vector3::Zero();
    // In the simulation as a kinematic body is: a fixed box that rests in the broadphase only.
    RefreshCollider();
}

void Rigidbody::Thaw() {
    if (!frozen_) return;
    frozen_ = false;
    RefreshCollider();
}

// Only a found collider is remembered; an object without one is searched again on each call.
Collider* Rigidbody::GetCollider() const {
    if (Collider* known = collider_.Get(); known && !known->leaving_) return known;
    collider_.Reset();
    const SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* collider = dynamic_cast<Collider*>(&object.GetComponentAt(i)); collider && !collider->leaving_) {
            collider_ = Handle<Collider>(collider);
            return collider;
        }
    }
    return nullptr;
}

void Rigidbody::OnEnable() { RefreshCollider(); }

void Rigidbody::OnDisable() { RefreshCollider(); }

void Rigidbody::OnDestroy() {
    // Must be set before the refresh, so that the collider is rebuilt without this body.
    leaving_ = true;
    RefreshCollider();
}

PhysicsBody* Rigidbody::MovingBody() const {
    const Collider* collider = GetCollider();
    if (!collider || !collider->IsSimulated()) return nullptr;
    PhysicsBody* body = collider->body_.get();
    if (body->Mode() != BodyMode::Dynamic || leaving_) return nullptr;
    // Only a true answer is kept. A second body on the object asks again each time, and so can
    // take over once the first has left.
    if (!firstBody_) firstBody_ = collider->AttachedRigidbody() == this;
    return firstBody_ ? body : nullptr;
}

PhysicsWorld* Rigidbody::Physics() const {
    const Collider* collider = GetCollider();
    return collider ? collider->physics_ : nullptr;
}

void Rigidbody::UpdateSettings() {
    PhysicsBody* body = MovingBody();
    PhysicsWorld* physics = Physics();
    if (!body || !physics) return;
    body->ApplySettings(*this, physics->Gravity());
    // A sleeping body would not respond to new gravity until something else woke it.
    body->Bullet().activate(true);
}

void Rigidbody::RefreshCollider() {
    if (Collider* collider = GetCollider()) collider->Refresh();
}

}  // namespace Veltra
