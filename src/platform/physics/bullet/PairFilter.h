#pragma once
// Private to the physics module (includes Bullet): decides which broadphase
// pairs exist. A pair needs both colliders' layers to collide (each one's
// layer bit in the other's mask) and PhysicsBody::PairMatters.

#include <btBulletCollisionCommon.h>

namespace Veltra {

class PhysicsBody;

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    // The same test for two bodies in the world, as it holds now: a pair made
    // before a layer change still exists in Bullet until its bodies part.
    static bool Accepts(const PhysicsBody& a, const PhysicsBody& b);

private:
    static bool LayersCollide(const btBroadphaseProxy& a, const btBroadphaseProxy& b);
};

}  // namespace Veltra
