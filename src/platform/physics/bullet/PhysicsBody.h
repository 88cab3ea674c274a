#pragma once
// Private to the physics module (includes Bullet): one collider's object in the
// Bullet world, owned by the collider and added to and removed from the world
// by PhysicsWorld.
//
// Every collider is a btRigidBody. A static collider and a kinematic body are
// both Bullet static objects (mass 0, CF_STATIC_OBJECT) and, unless they are
// triggers, rest in the broadphase only (Simulation.h): at rest they cost no
// per-step work at all, and when their transform moves they are moved in place.
// Only a dynamic body has mass and is on Bullet's list of moving bodies, which
// is why a switch between kinematic and dynamic takes the body out of the world
// and adds it back.
//
// The body sits at the collider's centre; the scene object's transform is the
// body's pose less that offset. The body listens to that transform, so that a
// pose set by game code reaches the world's list of moved bodies. As a motion
// state, the body writes the pose of a moving dynamic body back to the
// transform after each step.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/TransformListener.h"
#include "platform/math/Vector3.h"

namespace Veltra {

class Collider;
class PhysicsBody;
class Rigidbody;
class ShapeCache;
class Transform;

enum class BodyMode : std::uint8_t { Static, Kinematic, Dynamic };

// What reading the transform changed.
enum class PoseChange : std::uint8_t { None, Moved, Reshaped };

class PhysicsBody final : public btMotionState, private TransformListener {
public:
    PhysicsBody(Collider& owner, std::uint64_t serial, std::shared_ptr<ShapeCache> shapes);
    ~PhysicsBody() override;
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    static PhysicsBody& Of(const btCollisionObject& object) {
        return *static_cast<PhysicsBody*>(object.getUserPointer());
    }
    // Whether two bodies need a broadphase pair at all, layers aside: something
    // must move or report. Two non-moving colliders (a wall of kinematic cubes
    // side by side) never pair, so a wall costs no pairs.
    static bool PairMatters(const PhysicsBody& a, const PhysicsBody& b);

    Collider& Owner() const { return *owner_; }
    // Numbers bodies in the order they were made, so trigger calls come in an
    // order that does not depend on addresses.
    std::uint64_t Serial() const { return serial_; }
    BodyMode Mode() const { return mode_; }
    bool IsTrigger() const { return trigger_; }
    bool InWorld() const { return inWorld_; }
    btRigidBody& Bullet() { return body_; }
    const btRigidBody& Bullet() const { return body_; }

    // Makes the body static, kinematic or dynamic, solid or a trigger. Only
    // while it is out of the world; velocities and forces start from zero.
    void Configure(BodyMode mode, bool trigger, const Rigidbody* settings, const Vector3& gravity);
    // The body's settings that change in place: mass, gravity, frozen axes.
    void ApplySettings(const Rigidbody& settings, const Vector3& gravity);

    // Takes the pose (and, when the scale changed, the shape) from the
    // transform. Leaves the world's bookkeeping (AABB, pairs) to the caller.
    PoseChange ReadTransform();
    // Builds the shape again after the collider changed it.
    void RebuildShape();
    const Transform& GetTransform() const { return *transform_; }
    // The body's centre in world space.
    Vector3 WorldCenter() const;

    void getWorldTransform(btTransform& worldTransform) const override;
    void setWorldTransform(const btTransform& worldTransform) override;

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;

    // Puts the body on the world's list of moved bodies, once, unless the
    // change is the body's own write-back.
    void OnTransformChanged() override;
    btTransform PoseFromTransform() const;
    void UpdateMass(float mass);

    static constexpr std::size_t NotMoved = static_cast<std::size_t>(-1);

    // In this order: the Bullet body reads the pose from the others when it is
    // made. It lives inside this object, so a body is one allocation (with its
    // shape shared, not three), and a wall's bodies made one after another
    // lie close together.
    Collider* owner_;
    Transform* transform_;
    std::uint64_t serial_;
    // The lossy scale the shape was built for.
    Vector3 scale_;
    std::shared_ptr<ShapeCache> shapes_;
    std::shared_ptr<btCollisionShape> shape_;
    btRigidBody body_;
    // Kept by PhysicsWorld and TriggerTracker while the body is in the world:
    // its place in the world's list of bodies, the list of bodies moved since
    // the last step and its place there, and how many trigger pairs it is in
    // (most bodies: none).
    std::size_t slot_ = 0;
    std::vector<PhysicsBody*>* movedList_ = nullptr;
    std::size_t movedSlot_ = NotMoved;
    int triggerPairs_ = 0;
    bool writingBack_ = false;
    BodyMode mode_ = BodyMode::Static;
    bool trigger_ = false;
    bool inWorld_ = false;
};

}  // namespace Veltra
