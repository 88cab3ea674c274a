/*
 * Decides which overlapping bodies Bullet's broadphase keeps as pairs: their layers must accept
 * each other, then PhysicsBody::PairMatters must agree. Accepts gives the same verdict for two
 * bodies outside that callback, reading the filters from their broadphase proxies.
 */
#include "platform/physics/bullet/PairFilter.h"

#include "platform/physics/bullet/PhysicsBody.h"

namespace Veltra {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!LayersCollide(*a, *b)) return false;
    return PhysicsBody::PairMatters(PhysicsBody::Of(*static_cast<const btCollisionObject*>(a->m_clientObject)),
                                    PhysicsBody::Of(*static_cast<const btCollisionObject*>(b->m_clientObject)));
}

bool PairFilter::Accepts(const PhysicsBody& a, const PhysicsBody& b) {
    const btBroadphaseProxy* proxyA = a.Bullet().getBroadphaseHandle();
    const btBroadphaseProxy* proxyB = b.Bullet().getBroadphaseHandle();
    // A body without a proxy is not in the broadphase and has no filter to read.
    if (!proxyA || !proxyB || !LayersCollide(*proxyA, *proxyB)) return false;
    return PhysicsBody::PairMatters(a, b);
}

bool PairFilter::LayersCollide(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    // Both directions must pass: group 1 with mask 2 accepts group 2, but is refused if that one's
    // mask is 2.
    return (a.m_collisionFilterGroup & b.m_collisionFilterMask) != 0 &&
           (b.m_collisionFilterGroup & a.m_collisionFilterMask) != 0;
}

}  // namespace Veltra
