#pragma once
// Private to the physics module (includes Bullet): the Bullet world and what it
// is made of, set up for this game's scenes (see PhysicsWorld.h for why).
//
// Resting bodies (static colliders and kinematic bodies that are not triggers)
// live in the broadphase only, not in the world's list of objects: every step
// Bullet walks that list several times (kinematic state, AABBs, islands), and
// for a wall of standing cubes those walks were most of the step. Whatever
// works through the broadphase sees them as before: ray tests, pairs with
// moving bodies and triggers, contacts, AABB tests. A body changes between
// resting and moving only out of the world (PhysicsBody::Configure), so where it
// was added is where it is removed from.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "platform/physics/bullet/PairFilter.h"

namespace Veltra {

class PhysicsBody;

class Simulation {
public:
    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    btDiscreteDynamicsWorld& World() { return *world_; }
    const btDiscreteDynamicsWorld& World() const { return *world_; }
    btDispatcher& Dispatcher() { return *dispatcher_; }

    void Add(PhysicsBody& body, std::uint32_t group, std::uint32_t mask);
    void Remove(PhysicsBody& body);
    // Rewrites the body's collision filter in place: the next ray cast and new
    // pairs see it; pairs that exist already stay until their bodies part.
    static void SetFilter(PhysicsBody& body, std::uint32_t group, std::uint32_t mask);
    // After a body was moved or reshaped by hand: its AABB now (Bullet updates
    // only active bodies' AABBs itself), and for a new shape fresh pairs.
    void Refit(PhysicsBody& body, bool reshaped);
    // Wakes the sleeping dynamic bodies whose AABB meets this box: Bullet does
    // not wake what rests on a body that is moved away or removed.
    void WakeBodiesTouching(const btVector3& aabbMin, const btVector3& aabbMax);

private:
    static std::unique_ptr<btDefaultCollisionConfiguration> MakeConfiguration();
    static bool Rests(const PhysicsBody& body);
    void AddResting(btRigidBody& bullet, int group, int mask);
    void RemoveResting(btRigidBody& bullet);

    PairFilter filter_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace Veltra
