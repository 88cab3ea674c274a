#include "platform/physics/PhysicsWorld.h"

namespace Veltra {

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float /*seconds*/) {}

}  // namespace Veltra
