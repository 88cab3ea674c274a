#pragma once
// Bullet used directly, with nothing of the engine around it: boxes made the
// way a plain Bullet program makes them (one allocation per body, one shape
// per box size) in a world set up like Simulation's. The physics benchmarks
// step it beside the engine's own scene in the same run, so that the engine's
// cost is read as a ratio to Bullet's on the same bodies.
//
// Bullet stays inside this module: the header shows none of it.

#include <cstddef>
#include <memory>

#include "platform/math/Vector3.h"

namespace Veltra {

class RawBulletScene {
public:
    RawBulletScene();
    ~RawBulletScene();
    RawBulletScene(const RawBulletScene&) = delete;
    RawBulletScene& operator=(const RawBulletScene&) = delete;

    // A box that never moves (mass 0), centred at position.
    void AddStaticBox(const Vector3& position, const Vector3& size);
    // A falling box of the given mass, awake, starting at velocity.
    void AddDynamicBox(const Vector3& position, const Vector3& size, float mass,
                       const Vector3& velocity = Vector3::Zero());
    // One step of exactly seconds, without substeps, as PhysicsWorld::Step.
    void Step(float seconds);
    std::size_t BodyCount() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace Veltra
