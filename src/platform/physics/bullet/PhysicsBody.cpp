/*
 * Keeps one collider's Bullet body and its scene transform in agreement, in both directions.
 * ReadTransform carries a pose or scale set by game code into Bullet, and setWorldTransform
 * carries a simulated pose back out; both work from the same scaled centre offset, so a pose
 * survives the round trip. Configure settles the kind of body before it hands a dynamic one to
 * ApplySettings, which does nothing in other modes. A new mass or shape goes through UpdateMass,
 * since inertia depends on both.
 */
#include "platform/physics/bullet/PhysicsBody.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/ShapeCache.h"

namespace Veltra {

namespace {

// Configure clears these three before it sets what the new mode needs, so none lingers from the
// last mode; other collision flags are kept.
constexpr int MotionFlags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                            btCollisionObject::CF_NO_CONTACT_RESPONSE;

// Gives 0 for a frozen axis and 1 for a free one: with only FreezeRotationY set the result is (1,
// 0, 1).
btVector3 AngularFactor(RigidbodyConstraints constraints) {
    auto free = [constraints](RigidbodyConstraints axis) { return HasConstraint(constraints, axis) ? 0.0f : 1.0f; };
    return {free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
            free(RigidbodyConstraints::FreezeRotationZ)};
}

}  // namespace

// Mass 0: a static object until Configure says otherwise. The motion state
// (this) gives the starting pose.
PhysicsBody::PhysicsBody(Collider& owner, std::uint64_t serial, std::shared_ptr<ShapeCache> shapes)
    : owner_(&owner),
      transform_(&owner.GetTransform()),
      serial_(serial),
      scale_(transform_->LossyScale()),
      shapes_(std::move(shapes)),
      shape_(owner_->CreateShape(scale_, *shapes_)),
      body_(btRigidBody::btRigidBodyConstructionInfo(0.0f, this, shape_.get())) {
    body_.setUserPointer(this);
}

PhysicsBody::~PhysicsBody() = default;

// The order of the tests matters: two static bodies never pair, even if one is a trigger, while a
// kinematic trigger does pair with a static wall.
bool PhysicsBody::PairMatters(const PhysicsBody& a, const PhysicsBody& b) {
    if (a.mode_ == BodyMode::Static && b.mode_ == BodyMode::Static) return false;
    if (a.mode_ == BodyMode::Dynamic || b.mode_ == BodyMode::Dynamic) return true;
    return a.trigger_ || b.trigger_;
}

void PhysicsBody::Configure(BodyMode mode, bool trigger, const Rigidbody* settings, const Vector3& gravity) {
    // Without settings the body is static whatever mode was asked for, so the dynamic branch below
    // can dereference the pointer.
    mode_ = settings ? mode : BodyMode::Static;
    trigger_ = trigger;
    body_.setLinearVelocity(btVector3(0, 0, 0));
    body_.setAngularVelocity(btVector3(0, 0, 0));
    body_.clearForces();
    int flags = body_.getCollisionFlags() & ~MotionFlags;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (mode_ == BodyMode::Dynamic) {
        body_.setCollisionFlags(flags);
        ApplySettings(*settings, gravity);
    } else {
        body_.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        body_.setMassProps(0.0f, btVector3(0, 0, 0));
        body_.setAngularFactor(1.0f);
    }
}

void PhysicsBody::ApplySettings(const Rigidbody& settings, const Vector3& gravity) {
    // Giving a static object a nonzero mass would clear its static flag in Bullet.
    if (mode_ != BodyMode::Dynamic) return;
    UpdateMass(settings.Mass());
    // Bullet's addRigidBody overwrites a body's gravity with the world's unless this flag is set,
    // so zero gravity alone would be lost on joining the world.
    const int gravityFlags = body_.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    body_.setFlags(settings.UseGravity() ? gravityFlags : gravityFlags | BT_DISABLE_WORLD_GRAVITY);
    body_.setGravity(settings.UseGravity() ? ToBullet(gravity) : btVector3(0, 0, 0));
    const btVector3 factor = AngularFactor(settings.Constraints());
    body_.setAngularFactor(factor);
    // The factor limits later changes of spin only; spin already present about a newly frozen axis
    // has to be removed here.
    body_.setAngularVelocity(body_.getAngularVelocity() * factor);
}

void PhysicsBody::UpdateMass(float mass) {
    btVector3 inertia(0, 0, 0);
    shape_->calculateLocalInertia(mass, inertia);
    body_.setMassProps(mass, inertia);
    body_.updateInertiaTensor();
}

PoseChange PhysicsBody::ReadTransform() {
    PoseChange change = PoseChange::None;
    const Vector3 scale = transform_->LossyScale();
    if (!(scale == scale_)) {
        // Stored first, because both the new shape and the pose below are worked out from scale_.
        scale_ = scale;
        RebuildShape();
        change = PoseChange::Reshaped;
    }
    const btTransform pose = PoseFromTransform();
    if (change == PoseChange::None && pose == body_.getWorldTransform()) return change;
    body_.setWorldTransform(pose);
    body_.setInterpolationWorldTransform(pose);
    return change == PoseChange::None ? PoseChange::Moved : change;
}

void PhysicsBody::RebuildShape() {
    std::shared_ptr<btCollisionShape> shape = owner_->CreateShape(scale_, *shapes_);
    // Bullet holds a bare pointer, so the body is switched over while shape_ still keeps the old
    // shape alive.
    body_.setCollisionShape(shape.get());
    shape_.swap(shape);
    if (mode_ == BodyMode::Dynamic) UpdateMass(body_.getMass());
}

void PhysicsBody::OnTransformChanged() {
    if (writingBack_ || !movedList_ || movedSlot_ != NotMoved) return;
    // The size before the push is the index this body gets: with three bodies listed, its slot is
    // 3.
    movedSlot_ = movedList_->size();
    movedList_->push_back(this);
}

Vector3 PhysicsBody::WorldCenter() const { return FromBullet(body_.getWorldTransform().getOrigin()); }

btTransform PhysicsBody::PoseFromTransform() const {
    const Quaternion rotation = transform_->Rotation();
    const Vector3 offset = Vector3::Scale(owner_->LocalCenter(), scale_);
    return btTransform(ToBullet(rotation), ToBullet(transform_->Position() + rotation * offset));
}

void PhysicsBody::getWorldTransform(btTransform& worldTransform) const { worldTransform = PoseFromTransform(); }

void PhysicsBody::setWorldTransform(const btTransform& worldTransform) {
    // Called by the step for moving dynamic bodies only. This write is not a
    // move by game code, so the body does not put itself on the moved list.
    const Quaternion rotation = FromBullet(worldTransform.getRotation());
    // The inverse of PoseFromTransform: with an offset of (0, 2, 0) and no rotation, a body centre
    // at height 5 puts the transform at height 3.
    const Vector3 offset = Vector3::Scale(owner_->LocalCenter(), scale_);
    writingBack_ = true;
    transform_->SetPositionAndRotation(FromBullet(worldTransform.getOrigin()) - rotation * offset, rotation);
    writingBack_ = false;
}

}  // namespace Veltra
