#pragma once
// The physics simulation: rigid bodies, colliders, layers, ray casts and
// trigger calls. Stepped by the frame loop once per fixed step.

namespace Veltra {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: mirrors moved transforms into the simulation, steps it,
    // writes moving bodies back and sends trigger enter and exit calls.
    void Step(float seconds);
};

}  // namespace Veltra
