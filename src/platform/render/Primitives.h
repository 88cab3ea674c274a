#pragma once
// Built-in meshes.

#include <memory>

#include "platform/render/Mesh.h"

namespace Veltra {

class Primitives {
public:
    Primitives() = delete;

    // A unit cube centred on the origin: 24 vertices, four per face so that each
    // face has its own flat normal and its own 0..1 UV square, 36 indices in one
    // sub-mesh. Named "Cube".
    //
    // Every call returns the same mesh, so that a wall of cubes shares one copy.
    // Nothing may change it: a filter's Mesh() copies before changing, and code
    // that wants a cube of its own takes NewCube().
    static std::shared_ptr<Mesh> Cube();
    // A fresh cube, shared with no one.
    static std::shared_ptr<Mesh> NewCube();

    // Round shapes for barrels, tubes and rocket bodies, unit-sized like the cube and shared
    // the same way. Their axis is local z, from -0.5 to 0.5, so a part stretched along its
    // forward (a barrel, a projectile) needs no turn. The side is smooth, the caps flat.
    //
    // A cylinder of diameter 1: 16 sides, "Cylinder".
    static std::shared_ptr<Mesh> Cylinder();
    // A cone of base diameter 1 at z = -0.5 and its tip at z = 0.5: 16 sides, "Cone".
    static std::shared_ptr<Mesh> Cone();
};

}  // namespace Veltra
