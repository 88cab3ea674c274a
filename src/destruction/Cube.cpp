/*
 * Takes a wall cube from intact to loose by changing its health, its physics layer and its body's
 * kinematic flag. A shot books its damage through PreDamage, and TakeDamage later acts on the
 * health that is left; Fall does the booking and the release in one call. Both ways of coming
 * loose raise the same two callbacks, after the body has been freed. Setup has to run before
 * ResetData, which restores the health and the layer from what Setup stored.
 */
#include "destruction/Cube.h"

#include <algorithm>

#include "destruction/SignalBox.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/system/Log.h"
#include "platform/tween/Tween.h"

namespace Ferrox {

// Stores the health without applying it: `health_` is still 0 on a new cube until ResetData copies
// `defaultHealth_` into it.
void Cube::Setup(float health, std::shared_ptr<const CubeConfig> config) {
    config_ = std::move(config);
    defaultHealth_ = health;
    if (config_) {
        ChangePhysicsLayer(config_->ActiveLayerIndex());
    } else {
        Veltra::Log::Warning("Cube '" + Name() + "': set up without a cube configuration; its layer stays " +
                             std::to_string(GetSceneObject().Layer()) + ".");
    }

    if (auto* existing = GetComponent<Veltra::Rigidbody>()) {
        // A body that is already there is taken as it is, with its own settings and collider, so a
        // second Setup adds no second body.
        rb_ = existing;
        return;
    }
    auto& body = GetSceneObject().AddComponent<Veltra::Rigidbody>();
    body.SetKinematic(true);
    body.FreezeRotation(true, true, false);
    rb_ = body;
    // One unit deep whatever the mesh, so that loose cubes stack in the wall's plane.
    auto& box = GetSceneObject().AddComponent<Veltra::BoxCollider>();
    const Veltra::Vector3 fitted = box.Size();
    box.SetSize({fitted.x, fitted.y, 1.0f});
}

void Cube::ResetData() {
    tilt_.Kill();
    canTakeDamage_ = true;
    health_ = defaultHealth_;
    if (config_) ChangePhysicsLayer(config_->ActiveLayerIndex());
    if (Veltra::Rigidbody* body = rb_.Get()) body->SetKinematic(true);
}

// With 3 health, a booking of 2 leaves 1 and changes nothing else. Another 2 leaves -1, which ends
// hitting and moves the cube to the fall layer, while the body stays kinematic.
void Cube::PreDamage(float damage) {
    health_ -= damage;
    if (health_ > 0.0f) return;
    canTakeDamage_ = false;
    if (config_) ChangePhysicsLayer(config_->FallLayerIndex());
}

// Subtracts nothing itself: a hit that was not booked through PreDamage only tilts a cube that
// still has health.
void Cube::TakeDamage(const Veltra::Vector3& force) {
    PlayDamageSignal();
    if (health_ <= 0.0f) {
        KnockLoose(force);
        hitCallback_.Raise();
        hitCubeCallback_.Raise(*this);
    } else {
        Tilt();
    }
}

void Cube::Fall() {
    Veltra::Rigidbody* body = rb_.Get();
    // A dynamic body marks a cube that is loose already; returning here keeps it from being
    // loosened and reported again.
    if (body && !body->IsKinematic()) return;
    // Brings health left over down to 0 but keeps a negative value: 2 becomes 0, -1 stays -1.
    health_ = std::min(health_, 0.0f);
    canTakeDamage_ = false;
    if (config_) ChangePhysicsLayer(config_->FallLayerIndex());
    tilt_.Kill();
    if (body) {
        body->SetKinematic(false);
        if (leavesWall_) Loosen(*body);
    }
    hitCallback_.Raise();
    hitCubeCallback_.Raise(*this);
}

void Cube::Loosen(Veltra::Rigidbody& body) {
    Veltra::Random& random = Veltra::Engine::Current().GetRandom();
    const float along = random.Range(-LoosenSpeed, LoosenSpeed);
    const float out = random.Range(-LoosenSpeed, LoosenSpeed);
    // Speed times mass as an impulse changes the velocity by that speed whatever the cube weighs:
    // 1.5 on a mass of 2 is an impulse of 3.
    body.AddForce(Veltra::Vector3{along, 0.0f, out} * body.Mass(), Veltra::ForceMode::Impulse);
    // Turns the angle of a hit into a rate: 10 degrees over 0.25 seconds is 40 degrees, or about
    // 0.7 radians, per second.
    body.SetAngularVelocity({0.0f, 0.0f, GetRandomDamageAngle() / TiltSeconds * Veltra::Mathf::Deg2Rad});
}

Veltra::Transform& Cube::CachedTransform() {
    if (!attachedTransform_) attachedTransform_ = &GetTransform();
    return *attachedTransform_;
}

// Without a configuration the angle is 0, so a loosened or thrown cube gets no spin.
float Cube::GetRandomDamageAngle() const {
    if (!config_) return 0.0f;
    return Veltra::Engine::Current().GetRandom().Range(config_->DamagedZOffsetMin(), config_->DamagedZOffsetMax());
}

void Cube::PlayDamageSignal() {
    Veltra::SceneObject* flash = ObjectPool::ObjectPooler::Instance().GetObject(damageSignalObjectType_);
    if (!flash) return;  // the pooler has said why
    if (auto* box = flash->GetComponent<SignalBox>()) {
        box->Play(CachedTransform());
        return;
    }
    Veltra::Log::Warning("Cube: the pooled " + ObjectPool::NameOf(damageSignalObjectType_) +
                         " has no SignalBox; it is given back unplayed.");
    // Nothing will play on this object, so it goes back at once instead of staying out of the
    // pool.
    ObjectPool::ObjectPooler::Instance().TrySendToPool(*flash);
}

void Cube::ChangePhysicsLayer(int targetLayerIndex) { GetSceneObject().SetLayer(targetLayerIndex); }

void Cube::KnockLoose(const Veltra::Vector3& force) {
    tilt_.Kill();
    Veltra::Rigidbody* body = rb_.Get();
    if (!body) return;
    // Has to come before the forces, since a kinematic body does not respond to them.
    body->SetKinematic(false);
    // A force for this one physics step, not an impulse: what the hit gives depends on the step.
    body->AddForce(force - CachedTransform().Forward(), Veltra::ForceMode::Force);
    if (leavesWall_) ThrowOutOfTheFace(*body);
}

void Cube::ThrowOutOfTheFace(Veltra::Rigidbody& body) {
    Veltra::Random& random = Veltra::Engine::Current().GetRandom();
    const float speed = random.Range(LeaveSpeedMin, LeaveSpeedMax);
    // The minus sign sends the cube against its own forward axis. At speed 4, a mass of 2 gets an
    // impulse of 8.
    body.AddForce(CachedTransform().Forward() * (-speed * body.Mass()), Veltra::ForceMode::Impulse);
    // A turn about z within the tilt a hit gives, so that the cubes of one blast tumble
    // apart instead of dropping as a slab.
    body.SetAngularVelocity({0.0f, 0.0f, GetRandomDamageAngle() / TiltSeconds * Veltra::Mathf::Deg2Rad});
}

void Cube::Tilt() {
    // A further hit replaces the tilt in progress, so two tweens do not turn the cube at once.
    tilt_.Kill();
    tilt_ = Veltra::Tween::Rotate(CachedTransform(), {0.0f, 0.0f, GetRandomDamageAngle()}, TiltSeconds);
}

}  // namespace Ferrox
