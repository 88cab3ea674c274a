#pragma once
// Private to the physics module: one Bullet box shape per
// size, shared by every body of that size (a wall's cubes all use one), and
// kept while a body holds it. Bullet reads a shape and never writes it, so
// sharing changes nothing a body does; it saves an allocation per body and
// keeps the step's reads of shapes in one place.
//
// Bodies hold the cache too, so a body that outlives its world can still be
// rebuilt.

#include <array>
#include <cstdint>
#include <map>
#include <memory>

class btBoxShape;
class btCollisionShape;

namespace Veltra {

struct Vector3;

// Its header names Bullet's types without including Bullet, so that the colliders outside
// this folder can ask for shapes without seeing Bullet.
class ShapeCache {
public:
    // The box with these half extents, in world units.
    std::shared_ptr<btCollisionShape> Box(const Vector3& halfExtents);

private:
    using Key = std::array<std::uint32_t, 3>;

    void ForgetUnused();

    std::map<Key, std::weak_ptr<btBoxShape>> boxes_;
    // When the map reaches this size, the sizes no body uses any more are dropped.
    std::size_t tidyAt_ = 64;
};

}  // namespace Veltra
