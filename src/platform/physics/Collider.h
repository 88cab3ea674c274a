#pragma once
// The base of every collision volume (BoxCollider is the one there is so far).
//
// A collider takes part in the simulation while it is active and enabled:
//   - with no Rigidbody on its object it is a static collision object: it
//     costs nothing per step and moves only when its transform is set;
//   - with a Rigidbody on its object it is that body's shape (Rigidbody.h). A
//     body moves one collider, the first on its object; further colliders on
//     that object are left out of the simulation with a warning. Colliders on
//     child objects are not part of the body: each is a collider of its own.
// Its collision filter comes from its scene object's layer, which it follows at
// once when the layer changes (see PhysicsWorld.h).
//
// A trigger touches nothing: bodies pass through it, ray casts do not see it,
// and it reports what overlaps it through Component::OnTriggerEnter and
// OnTriggerExit, to the components of both objects (the trigger's first). A
// pair needs layers that collide and a body (kinematic or dynamic) on at least
// one side: two colliders without bodies never overlap. The calls come after
// the physics step, all enter calls and then all exit calls, each in the order
// the colliders were made. When either side leaves the simulation (switched
// off, deactivated, destroyed, swallowed by a hole) the pair ends without an
// exit call; coming back inside gives a new enter call.

#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class btCollisionShape;

namespace Veltra {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody;
class ShapeCache;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // The body that moves this collider, or nullptr for a static collider.
    Rigidbody* AttachedRigidbody() const;
    // True while the collider is in the simulation: ray casts can hit it and
    // it can collide and overlap.
    bool IsSimulated() const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    // Called by SceneObject::SetLayer: rewrites the collision filter in place.
    void OnLayerChanged();

protected:
    // The shape in Bullet's terms, for the object's lossy scale, shared with
    // every collider of the same shape and size through shapes. Engine-layer
    // code only: a new kind of collider lives in src/platform/physics.
    virtual std::shared_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale, ShapeCache& shapes) const = 0;
    // The shape's centre in the object's local units.
    virtual Vector3 LocalCenter() const = 0;
    // A derived collider changed its size or centre.
    void OnShapeChanged();

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;
    friend class Rigidbody;

    void Refresh();

    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<PhysicsBody> body_;
    bool isTrigger_ = false;
    // Set once OnDestroy has run: a body no longer counts this collider as its own.
    bool leaving_ = false;
    bool warnedUnusedByBody_ = false;
};

}  // namespace Veltra
