/*
 * Runs a bare Bullet world of boxes. Both kinds of box go through Parts::Add, which shares one
 * shape among equal sizes, gives each box its own motion state and body, and puts it in the world;
 * a mass of zero is what makes a box static. Parts owns everything, so its member order and
 * destructor decide a teardown that Bullet's bare pointers can survive.
 */
#include "platform/physics/bullet/RawBulletScene.h"

#include <btBulletDynamicsCommon.h>

#include <map>
#include <tuple>
#include <vector>

#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/BulletMemory.h"
#include "platform/physics/bullet/SolverSettings.h"

namespace Veltra {

// Members are destroyed from the last to the first, so the world goes before the solver,
// broadphase, dispatcher and configuration it points to.
struct RawBulletScene::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::map<std::tuple<float, float, float>, std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> motionStates;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    btBoxShape& Shape(const Vector3& size) {
        std::unique_ptr<btBoxShape>& shape = shapes[{size.x, size.y, size.z}];
        // The key is the full size but Bullet takes half extents: size (2, 1, 1) makes a box of
        // (1, 0.5, 0.5).
        if (!shape) shape = std::make_unique<btBoxShape>(ToBullet(size * 0.5f));
        return *shape;
    }

    btRigidBody& Add(const Vector3& position, const Vector3& size, float mass) {
        btBoxShape& shape = Shape(size);
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shape.calculateLocalInertia(mass, inertia);
        const btTransform pose(btQuaternion::getIdentity(), ToBullet(position));
        motionStates.push_back(std::make_unique<btDefaultMotionState>(pose));
        btRigidBody::btRigidBodyConstructionInfo info(mass, motionStates.back().get(), &shape, inertia);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return *bodies.back();
    }

    // The bodies are freed before the world, whose own destructor would otherwise walk a list of
    // dead bodies.
    ~Parts() {
        for (const std::unique_ptr<btRigidBody>& body : bodies) world.removeRigidBody(body.get());
    }
};

// The comma runs Install before Parts constructs its first Bullet object.
RawBulletScene::RawBulletScene() : parts_((BulletMemory::Install(), std::make_unique<Parts>())) {
    // As Simulation: bodies at rest keep their AABB, its solver settings, gravity as PhysicsWorld's default.
    parts_->world.setForceUpdateAllAabbs(false);
    parts_->world.setLatencyMotionStateInterpolation(true);
    SolverSettings::ApplyTo(parts_->world);
    parts_->world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

RawBulletScene::~RawBulletScene() = default;

void RawBulletScene::AddStaticBox(const Vector3& position, const Vector3& size) { parts_->Add(position, size, 0.0f); }

void RawBulletScene::AddDynamicBox(const Vector3& position, const Vector3& size, float mass, const Vector3& velocity) {
    parts_->Add(position, size, mass).setLinearVelocity(ToBullet(velocity));
}

// A substep limit of zero selects Bullet's variable step: the time is simulated whole, with no
// remainder saved for the next call.
void RawBulletScene::Step(float seconds) { parts_->world.stepSimulation(seconds, 0, seconds); }

std::size_t RawBulletScene::BodyCount() const { return parts_->bodies.size(); }

}  // namespace Veltra
