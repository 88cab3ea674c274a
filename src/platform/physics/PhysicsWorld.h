#pragma once
// The physics simulation: rigid bodies, colliders, layers, ray casts and
// trigger calls, on Bullet. Stepped by the frame loop once per fixed step.
// Game code never sees Bullet: it uses Rigidbody, BoxCollider and this class.
//
// Built for walls of many cubes that mostly stand still, with some hundreds
// knocked loose at a time:
//   - colliders and kinematic bodies that are not triggers rest: they are in
//     Bullet's broadphase (ray casts, pairs and contacts see them) but not on
//     the world's list of objects that Bullet walks each step, so the size of
//     a wall costs almost nothing; what does cost is the number of awake
//     dynamic bodies;
//   - a transform set by game code tells its colliders (TransformListener);
//     Step moves just those in Bullet, and a wall nobody moves costs no check;
//   - boxes of one size share one Bullet shape, and a body is one allocation
//     with its Bullet body inside, so a wall's bodies lie close together;
//   - a layer change rewrites one collision filter in place.
// A large level builds Bullet's broadphase tree in its first steps with a
// one-off pause; step a few times while it loads.
//
// Layers: a collider's filter group is its object's layer bit, its mask that
// layer's row of the collision matrix (by default every layer collides with
// every layer). A layer change is seen at once by ray casts and by pairs that
// form later; two bodies already touching stay in contact until they part,
// while a trigger overlap between layers that no longer collide ends at the
// next step.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/RaycastHit.h"

namespace Veltra {

class Collider;
class PhysicsBody;
class Rigidbody;
class ShapeCache;
class Simulation;
class TriggerTracker;
enum class BodyMode : std::uint8_t;

class PhysicsWorld {
public:
    static constexpr Vector3 DefaultGravity{0.0f, -9.81f, 0.0f};
    // The layer mask with every layer in it.
    static constexpr std::int32_t AllLayers = -1;
    // Longer rays are cut to this length.
    static constexpr float MaxRayDistance = 100000.0f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 Gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);

    // One fixed step: mirrors moved transforms into the simulation, steps it
    // once by exactly seconds, writes moving bodies back to their transforms and
    // sends trigger enter and exit calls. Not from inside those calls.
    void Step(float seconds);

    // The closest collider along the ray within maxDistance whose layer bit is
    // in layerMask. Triggers are not hit. Colliders are where the last step left
    // them (or where they were when they joined or were reshaped); a transform
    // set since then is seen from the next step on.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      std::int32_t layerMask = AllLayers) const;

    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return layers_.Ignores(a, b); }

    // Colliders in the simulation now.
    std::size_t ColliderCount() const;
    // Trigger pairs that overlapped after the last step.
    std::size_t TriggerOverlapCount() const;

private:
    friend class Collider;
    friend class Rigidbody;

    // Puts the collider in the simulation, takes it out, or rebuilds it, so
    // that it matches its components (enabled, trigger, body, kinematic).
    void Refresh(Collider& collider);
    // Static, kinematic or dynamic; nothing for a collider that stays out.
    std::optional<BodyMode> WantedMode(Collider& collider);
    void GivePendingVelocity(PhysicsBody& body, Rigidbody& rigidbody);
    // Out of the simulation for good or for a while; ends its trigger pairs.
    void Leave(PhysicsBody& body);
    void UpdateFilter(PhysicsBody& body);
    void Reshape(PhysicsBody& body);

    void Attach(PhysicsBody& body);
    void Detach(PhysicsBody& body);
    void PushMovedTransforms();
    void Sync(PhysicsBody& body);
    // After the body was moved or reshaped by hand.
    void Refitted(PhysicsBody& body, bool reshaped);
    // Bullet wakes nothing when a body is moved away or taken out from under
    // bodies asleep on it.
    void WakeAround(const PhysicsBody& body);

    std::shared_ptr<ShapeCache> shapes_;
    std::unique_ptr<Simulation> simulation_;
    std::unique_ptr<TriggerTracker> triggers_;
    LayerCollisionMatrix layers_;
    Vector3 gravity_ = DefaultGravity;
    // Every body in the simulation.
    std::vector<PhysicsBody*> bodies_;
    // The bodies whose transform game code set since the last step.
    std::vector<PhysicsBody*> moved_;
    std::uint64_t nextSerial_ = 1;
    std::size_t dynamicCount_ = 0;
    bool stepping_ = false;
};

}  // namespace Veltra
