/*
 * Keeps Bullet's world in line with the game's colliders and steps it. Refresh decides whether and
 * how a collider takes part, and Attach and Detach move its body in and out of the simulation and
 * of the lists kept here. Transforms changed between steps queue their bodies in moved_; Step
 * pushes those into Bullet, simulates, then collects and delivers trigger calls. A body's slot_
 * and movedSlot_ must match its places in bodies_ and moved_, since removal relies on them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/PhysicsBody.h"
#include "platform/physics/bullet/ShapeCache.h"
#include "platform/physics/bullet/Simulation.h"
#include "platform/physics/bullet/TriggerTracker.h"
#include "platform/system/Log.h"

namespace Veltra {

namespace {

// The closest hit among colliders whose layer is in the mask. Triggers let rays through.
struct MaskedRayCallback final : btCollisionWorld::ClosestRayResultCallback {
    MaskedRayCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
        : ClosestRayResultCallback(from, to), mask(layerMask) {}

    // Replaces Bullet's own group and mask test, so only the ray's mask counts and the collision
    // matrix has no say in ray casts.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask) == 0) return false;
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
    }

    std::uint32_t mask;
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : shapes_(std::make_shared<ShapeCache>()),
      simulation_(std::make_unique<Simulation>()), triggers_(std::make_unique<TriggerTracker>()) {
    simulation_->World().setGravity(ToBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders leave when their world is torn down, before this; any still
    // here are let go so that they never reach back.
    triggers_->Clear();
    // Detach takes the body out of bodies_, which ends the loop. With physics_ null, the
    // collider's later Refresh and its destructor no longer call this world.
    while (!bodies_.empty()) {
        PhysicsBody& body = *bodies_.back();
        Detach(body);
        body.Owner().physics_ = nullptr;
    }
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    simulation_->World().setGravity(ToBullet(gravity));
    // Bullet gives the new gravity to awake bodies only.
    for (PhysicsBody* body : bodies_) {
        btRigidBody& bullet = body->Bullet();
        // A body that opts out of world gravity keeps the gravity it has.
        if (body->Mode() != BodyMode::Dynamic || (bullet.getFlags() & BT_DISABLE_WORLD_GRAVITY)) continue;
        bullet.setGravity(ToBullet(gravity));
        bullet.activate(true);
    }
}

void PhysicsWorld::Step(float seconds) {
    if (stepping_) {
        assert(!"PhysicsWorld::Step was called from a trigger call of the same step");
        Log::Error("Physics: Step was called from a trigger call; the nested step is skipped.");
        return;
    }
    // Written this way round so that NaN is refused along with zero and negative times.
    if (!(seconds > 0.0f)) return;
    stepping_ = true;
    PushMovedTransforms();
    // No substeps: the frame loop already runs fixed steps.
    simulation_->World().stepSimulation(seconds, 0, seconds);
    triggers_->Collect(simulation_->Dispatcher());
    // stepping_ is still set while the calls go out, which is how a Step from inside one of them
    // is caught.
    triggers_->Deliver();
    stepping_ = false;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                std::int32_t layerMask) const {
    // Moved transforms are not pushed first, so a collider moved since the last step is still
    // tested at its old place.
    const Vector3 unit = direction.Normalized();
    if (unit == Vector3::Zero() || !(maxDistance > 0.0f)) return std::nullopt;
    // Keeps the end point finite even when the caller passes an infinite distance.
    const float length = std::min(maxDistance, MaxRayDistance);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    MaskedRayCallback callback(from, to, static_cast<std::uint32_t>(layerMask));
    simulation_->World().rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;

    Collider& collider = PhysicsBody::Of(*callback.m_collisionObject).Owner();
    RaycastHit hit;
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = FromBullet(callback.m_hitNormalWorld).Normalized();
    // The fraction runs from 0 to 1 along the ray: 0.25 of a length of 50 is a distance of 12.5.
    hit.distance = callback.m_closestHitFraction * length;
    hit.collider = Handle<Collider>(collider);
    hit.sceneObject = &collider.GetSceneObject();
    hit.transform = &collider.GetTransform();
    hit.rigidbody = collider.AttachedRigidbody();
    return hit;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!LayerCollisionMatrix::IsLayer(a) || !LayerCollisionMatrix::IsLayer(b)) {
        layers_.SetIgnore(a, b, ignore);  // says why it refuses
        return;
    }
    layers_.SetIgnore(a, b, ignore);
    // Bodies were given their layer's mask when they joined, and both layers' rows have changed,
    // so bodies on either layer need it written again.
    for (PhysicsBody* body : bodies_) {
        const int layer = body->Owner().GetSceneObject().Layer();
        if (layer == a || layer == b) UpdateFilter(*body);
    }
}

std::size_t PhysicsWorld::ColliderCount() const { return bodies_.size(); }

std::size_t PhysicsWorld::TriggerOverlapCount() const { return triggers_->OverlapCount(); }

// ---------------------------------------------------------------- colliders joining and leaving

void PhysicsWorld::Refresh(Collider& collider) {
    const std::optional<BodyMode> mode = WantedMode(collider);
    PhysicsBody* body = collider.body_.get();
    if (!mode) {
        // The body object stays with its collider, so coming back reuses it and keeps its serial.
        if (body && body->InWorld()) Leave(*body);
        return;
    }
    if (!body) {
        collider.body_ = std::make_unique<PhysicsBody>(collider, nextSerial_++, shapes_);
        body = collider.body_.get();
    }
    // Null for a static collider. It is dereferenced only on the dynamic paths, and WantedMode
    // asks for Dynamic only when there is a rigid body.
    Rigidbody* rigidbody = collider.AttachedRigidbody();
    if (body->InWorld()) {
        // Nothing that matters to Bullet has changed, so the body is left running undisturbed.
        if (body->Mode() == *mode && body->IsTrigger() == collider.IsTrigger()) return;
        // A dynamic body rebuilt as one (it became a trigger) keeps moving.
        if (body->Mode() == BodyMode::Dynamic && *mode == BodyMode::Dynamic) {
            rigidbody->pendingVelocity_ = FromBullet(body->Bullet().getLinearVelocity());
            rigidbody->pendingAngularVelocity_ = FromBullet(body->Bullet().getAngularVelocity());
        }
        // Bullet keeps its list of moving bodies as they were added: a body of
        // another kind goes out and in again.
        Detach(*body);
    }
    // Detach must come before this, as it reads the old mode to keep dynamicCount_ right, and
    // Attach after it, as it reads the new one.
    body->Configure(*mode, collider.IsTrigger(), rigidbody, gravity_);
    Attach(*body);
    if (*mode == BodyMode::Dynamic) GivePendingVelocity(*body, *rigidbody);
}

std::optional<BodyMode> PhysicsWorld::WantedMode(Collider& collider) {
    // No value means that the collider stays out of the simulation.
    if (!collider.IsActiveAndEnabled() || collider.leaving_) return std::nullopt;
    const Rigidbody* rigidbody = collider.AttachedRigidbody();
    if (!rigidbody) return BodyMode::Static;
    if (rigidbody->GetCollider() != &collider) {
        if (!collider.warnedUnusedByBody_)
            Log::Warning("Physics: '" + collider.Name() +
                         "' has more than one collider for its rigid body; only the first takes part.");
        collider.warnedUnusedByBody_ = true;
        return std::nullopt;
    }
    // A disabled rigid body takes its collider out with it; the collider does not turn static.
    if (!rigidbody->IsActiveAndEnabled()) return std::nullopt;
    return rigidbody->IsKinematic() || rigidbody->IsFrozen() ? BodyMode::Kinematic : BodyMode::Dynamic;
}

void PhysicsWorld::GivePendingVelocity(PhysicsBody& body, Rigidbody& rigidbody) {
    btRigidBody& bullet = body.Bullet();
    bullet.setLinearVelocity(ToBullet(rigidbody.pendingVelocity_));
    // The factor scales each axis, so a spin of (1, 2, 3) with a factor of (0, 1, 0) starts as (0,
    // 2, 0).
    bullet.setAngularVelocity(ToBullet(rigidbody.pendingAngularVelocity_) * bullet.getAngularFactor());
    // Cleared once handed over, so a later rejoin does not apply the same velocity again.
    rigidbody.pendingVelocity_ = Vector3::Zero();
    rigidbody.pendingAngularVelocity_ = Vector3::Zero();
}

void PhysicsWorld::Leave(PhysicsBody& body) {
    // Ends the body's overlaps without exit calls. Refresh calls Detach alone when it rebuilds a
    // body, so the overlaps are not forgotten there.
    triggers_->Forget(body);
    Detach(body);
}

void PhysicsWorld::Attach(PhysicsBody& body) {
    // The body does not listen to its transform while it is out, so the pose has to be read afresh
    // before it is added.
    body.ReadTransform();
    const int layer = body.Owner().GetSceneObject().Layer();
    simulation_->Add(body, LayerCollisionMatrix::Bit(layer), layers_.Mask(layer));
    body.inWorld_ = true;
    body.slot_ = bodies_.size();
    bodies_.push_back(&body);
    body.movedList_ = &moved_;
    body.transform_->AddListener(body);
    if (body.Mode() == BodyMode::Dynamic) ++dynamicCount_;
}

void PhysicsWorld::Detach(PhysicsBody& body) {
    // Has to come before Remove, while the body still has its broadphase proxy, so that bodies
    // resting on it wake and fall.
    WakeAround(body);
    simulation_->Remove(body);
    body.inWorld_ = false;
    // The last body fills the gap, so removal needs no search: taking B out of A, B, C, D leaves
    // A, D, C, with D's slot now 1. If the body is itself the last, it is copied onto itself and
    // popped.
    bodies_[body.slot_] = bodies_.back();
    bodies_[body.slot_]->slot_ = body.slot_;
    bodies_.pop_back();
    body.transform_->RemoveListener(body);
    // A body still waiting for a sync leaves that list too, or moved_ would keep a pointer to a
    // body that may soon be destroyed.
    if (body.movedSlot_ != PhysicsBody::NotMoved) {
        moved_[body.movedSlot_] = moved_.back();
        moved_[body.movedSlot_]->movedSlot_ = body.movedSlot_;
        moved_.pop_back();
        body.movedSlot_ = PhysicsBody::NotMoved;
    }
    body.movedList_ = nullptr;
    if (body.Mode() == BodyMode::Dynamic) --dynamicCount_;
}

void PhysicsWorld::UpdateFilter(PhysicsBody& body) {
    const int layer = body.Owner().GetSceneObject().Layer();
    // Rewrites the filter in place, so the body does not have to leave and rejoin.
    Simulation::SetFilter(body, LayerCollisionMatrix::Bit(layer), layers_.Mask(layer));
}

void PhysicsWorld::Reshape(PhysicsBody& body) {
    body.RebuildShape();
    body.ReadTransform();  // a new centre moves the body
    Refitted(body, true);
}

// ---------------------------------------------------------------- transforms into the simulation

void PhysicsWorld::PushMovedTransforms() {
    // By index: a sync reads transforms and sets none, but the list must not
    // dangle if that ever changes.
    for (std::size_t i = 0; i < moved_.size(); ++i) {
        PhysicsBody& body = *moved_[i];
        // Without this, a later Detach would take the body for a queued one and index moved_ after
        // it has been cleared.
        body.movedSlot_ = PhysicsBody::NotMoved;
        Sync(body);
    }
    moved_.clear();
}

void PhysicsWorld::Sync(PhysicsBody& body) {
    const PoseChange change = body.ReadTransform();
    // A body whose pose turns out unchanged is not refitted, so neither it nor its neighbours are
    // woken.
    if (change != PoseChange::None) Refitted(body, change == PoseChange::Reshaped);
}

void PhysicsWorld::Refitted(PhysicsBody& body, bool reshaped) {
    WakeAround(body);  // what rested on it where it was
    // WakeAround uses the bounds held in the proxy: the old ones before this call, the new ones
    // after it.
    simulation_->Refit(body, reshaped);
    if (body.Mode() == BodyMode::Dynamic)
        body.Bullet().activate(true);
    else
        WakeAround(body);  // what it has been put against
}

void PhysicsWorld::WakeAround(const PhysicsBody& body) {
    // With no dynamic body there is nothing to wake, so placing static colliders skips the search.
    if (dynamicCount_ == 0) return;
    const btBroadphaseProxy* proxy = body.Bullet().getBroadphaseHandle();
    if (proxy) simulation_->WakeBodiesTouching(proxy->m_aabbMin, proxy->m_aabbMax);
}

}  // namespace Veltra
