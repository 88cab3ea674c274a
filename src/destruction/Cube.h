#pragma once
// One cube of a wall: its health, the two-phase damage, knocking it loose into
// physics, and the hit flash.
//
// Two-phase damage: a projectile books its damage with PreDamage when it is fired and
// shows the hit with TakeDamage when it arrives. A cube whose health PreDamage uses up
// leaves the targetable layer at once (an in-place layer change, so the very next ray
// cast misses it) but stays where it is, kinematic, until TakeDamage pushes it.
//
// States: Intact (health > 0, active layer, kinematic), Doomed (health <= 0, fall layer,
// kinematic in place), Loose (dynamic, pushed), Swallowed (its object switched off by a
// hole). ResetData makes any of them Intact again; the controller puts the pose back.
//
// A cube that leaves the wall (SetLeavesWall) is also thrown out of the wall's face,
// towards the camera, as it is knocked loose: pushed along the shot alone, into the cubes
// behind it, it stayed wedged in the face with the cube under it holding it up, and the
// player saw a shot that changed nothing. A cube whose support has gone (Fall) drops as it
// stands, without a flash or a throw, and is otherwise a knocked-out cube like any other.
//
// A cube has no per-frame calls: a wall at rest costs what its static colliders cost.

#include <memory>

#include "core/Callback.h"
#include "destruction/CubeConfig.h"
#include "framework/pool/PooledObjectType.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenHandle.h"

namespace Ferrox {

class Cube final : public Veltra::Component {
public:
    // How long a damaged cube takes to tilt to its new angle, in seconds.
    static constexpr float TiltSeconds = 0.25f;
    // The speed, units per second, a cube that leaves the wall is thrown out of its face
    // with: a unit (its depth) in about a quarter of a second, clear of its neighbours
    // before it has fallen a unit, and well inside the holes' depth when it lands.
    static constexpr float LeaveSpeedMin = 3.0f;
    static constexpr float LeaveSpeedMax = 5.0f;
    // The largest speed, units per second, each cube of a part that falls is loosened with,
    // along the wall and out of it: a part that fell as one slab landed as one, and lay
    // across the hole under it, bridging it.
    static constexpr float LoosenSpeed = 1.5f;

    // Raised when the cube is knocked loose (every time, also for a cube that is loose already).
    General::Callback<>& HitCallback() { return hitCallback_; }
    // Raised with the cube right after HitCallback.
    General::Callback<Cube&>& HitCubeCallback() { return hitCubeCallback_; }

    // Authoring-time preparation: the health a reset restores, the shared configuration,
    // the active layer, and a kinematic body (rotating about Z only) with a box collider
    // one unit deep, unless the object already has a body.
    void Setup(float health, std::shared_ptr<const CubeConfig> config);
    // Intact again: full health, hittable, on the active layer, kinematic.
    void ResetData();
    // Books damage when a shot is fired; a cube whose health this uses up is doomed.
    void PreDamage(float damage);
    // The visible hit when the projectile arrives: always a hit flash; a doomed or loose
    // cube is pushed into physics by force for this physics step and reported through
    // HitCallback and HitCubeCallback; a cube that still has health tilts about Z.
    void TakeDamage(const Veltra::Vector3& force);
    // Nothing holds it in the wall any more: its health is used up and it drops, reported
    // as a knocked-loose cube is, loosened from its neighbours when it leaves the wall. A
    // cube loose already is left alone.
    void Fall();
    // Whether a knocked-out cube is thrown out of the wall's face (off: it is only pushed).
    void SetLeavesWall(bool leaves) { leavesWall_ = leaves; }
    bool LeavesWall() const { return leavesWall_; }

    // False once the health is used up.
    bool CanHitting() const { return canTakeDamage_; }
    Veltra::Transform& CachedTransform();

    float Health() const { return health_; }
    float DefaultHealth() const { return defaultHealth_; }
    const std::shared_ptr<const CubeConfig>& Config() const { return config_; }
    Veltra::Rigidbody* Body() const { return rb_.Get(); }
    ObjectPool::PooledObjectType DamageSignalObjectType() const { return damageSignalObjectType_; }
    void SetDamageSignalObjectType(ObjectPool::PooledObjectType type) { damageSignalObjectType_ = type; }

private:
    float GetRandomDamageAngle() const;
    void PlayDamageSignal();
    void ChangePhysicsLayer(int targetLayerIndex);
    void KnockLoose(const Veltra::Vector3& force);
    void ThrowOutOfTheFace(Veltra::Rigidbody& body);
    void Loosen(Veltra::Rigidbody& body);
    void Tilt();

    General::Callback<> hitCallback_;
    General::Callback<Cube&> hitCubeCallback_;
    std::shared_ptr<const CubeConfig> config_;
    Veltra::Handle<Veltra::Rigidbody> rb_;
    float defaultHealth_ = 0.0f;
    ObjectPool::PooledObjectType damageSignalObjectType_ = ObjectPool::PooledObjectType::DamageSignalBox;
    // May go below zero.
    float health_ = 0.0f;
    Veltra::Transform* attachedTransform_ = nullptr;
    bool canTakeDamage_ = true;
    bool leavesWall_ = false;
    // The tilt in progress, so that a reset or a push does not have it fight the new pose.
    Veltra::TweenHandle tilt_;
};

}  // namespace Ferrox
