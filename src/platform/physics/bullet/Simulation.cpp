#include "platform/physics/bullet/Simulation.h"

#include "platform/physics/bullet/BulletMemory.h"
#include "platform/physics/bullet/PhysicsBody.h"
#include "platform/physics/bullet/SolverSettings.h"

namespace Veltra {

namespace {

// Bullet's margin around contacts: bodies this close count as touching.
constexpr float WakeMargin = 0.05f;

struct SleeperWaker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!object->isStaticOrKinematicObject() && object->getActivationState() == ISLAND_SLEEPING)
            object->activate(true);
        return true;
    }
};

}  // namespace

Simulation::Simulation()
    : configuration_(MakeConfiguration()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    // Bullet re-optimises 1 % of its tree of resting bodies every step for as long as any
    // have joined it lately, and on a big wall that is a knocked-out cube every few steps:
    // a third of a long level's time went to rebalancing cubes that never move. One pass
    // a step is plenty for a tree that only grows by insertion.
    broadphase_->m_fupdates = 0;
    // Bodies at rest (a wall of cubes) keep their AABB; whatever moves one by
    // hand refits it (Refit). Bullet refits the active bodies itself.
    world_->setForceUpdateAllAabbs(false);
    // Motion states get the pose at the end of the step, not one ahead of it.
    world_->setLatencyMotionStateInterpolation(true);
    SolverSettings::ApplyTo(*world_);
}

Simulation::~Simulation() = default;

std::unique_ptr<btDefaultCollisionConfiguration> Simulation::MakeConfiguration() {
    // Before the first Bullet object: from here on Bullet's memory is pooled.
    BulletMemory::Install();
    return std::make_unique<btDefaultCollisionConfiguration>();
}

void Simulation::Add(PhysicsBody& body, std::uint32_t group, std::uint32_t mask) {
    btRigidBody& bullet = body.Bullet();
    if (Rests(body)) {
        AddResting(bullet, static_cast<int>(group), static_cast<int>(mask));
        return;
    }
    world_->addRigidBody(&bullet, static_cast<int>(group), static_cast<int>(mask));
    if (body.Mode() == BodyMode::Dynamic) {
        bullet.forceActivationState(ACTIVE_TAG);
        bullet.setDeactivationTime(0.0f);
    } else if (body.IsTrigger()) {
        // Bullet tests a pair only when one side is awake, and it puts static
        // objects to sleep: a trigger stays awake so that it sees kinematic
        // bodies (static objects to Bullet) and sleeping ones.
        bullet.forceActivationState(DISABLE_DEACTIVATION);
    }
}

void Simulation::Remove(PhysicsBody& body) {
    btRigidBody& bullet = body.Bullet();
    if (bullet.getWorldArrayIndex() < 0) {
        RemoveResting(bullet);
        return;
    }
    world_->removeRigidBody(&bullet);
}

bool Simulation::Rests(const PhysicsBody& body) { return body.Mode() != BodyMode::Dynamic && !body.IsTrigger(); }

void Simulation::AddResting(btRigidBody& bullet, int group, int mask) {
    // What the world's addRigidBody does for a static body, less joining the
    // world's list of objects.
    bullet.forceActivationState(ISLAND_SLEEPING);  // also undoes a trigger's DISABLE_DEACTIVATION
    // A former dynamic body keeps the island it had: a static body has none,
    // or the island manager files its contacts under a stale island.
    bullet.setIslandTag(-1);
    bullet.setCompanionId(-1);
    btVector3 aabbMin;
    btVector3 aabbMax;
    bullet.getCollisionShape()->getAabb(bullet.getWorldTransform(), aabbMin, aabbMax);
    bullet.setBroadphaseHandle(broadphase_->createProxy(aabbMin, aabbMax, bullet.getCollisionShape()->getShapeType(),
                                                        &bullet, group, mask, dispatcher_.get()));
}

void Simulation::RemoveResting(btRigidBody& bullet) {
    btBroadphaseProxy* proxy = bullet.getBroadphaseHandle();
    if (!proxy) return;
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    broadphase_->destroyProxy(proxy, dispatcher_.get());
    bullet.setBroadphaseHandle(nullptr);
}

void Simulation::SetFilter(PhysicsBody& body, std::uint32_t group, std::uint32_t mask) {
    btBroadphaseProxy* proxy = body.Bullet().getBroadphaseHandle();
    if (!proxy) return;
    proxy->m_collisionFilterGroup = static_cast<int>(group);
    proxy->m_collisionFilterMask = static_cast<int>(mask);
}

void Simulation::Refit(PhysicsBody& body, bool reshaped) {
    btRigidBody& bullet = body.Bullet();
    if (reshaped && bullet.getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(bullet.getBroadphaseHandle(), dispatcher_.get());
    world_->updateSingleAabb(&bullet);
}

void Simulation::WakeBodiesTouching(const btVector3& aabbMin, const btVector3& aabbMax) {
    const btVector3 margin(WakeMargin, WakeMargin, WakeMargin);
    SleeperWaker waker;
    broadphase_->aabbTest(aabbMin - margin, aabbMax + margin, waker);
}

}  // namespace Veltra
