#pragma once
// The aim line's shapes: flat, facing the camera (local -z), white where they take the
// weapon's tint and black where they outline it, their see-through in the vertex alpha. A
// white core between two soft dark edges reads on every cube colour and on the sky.
//
//   Beam        the line to a cube met: local x from 0 to 1 (its length), y from -0.5 to
//               0.5 (its width), even along its length.
//   FadingBeam  the same ribbon fading to nothing at x = 1: the line that meets no cube.
//   Mark        what marks the cube met, centred on it: the hit circle of the weapon's
//               radius as a ring over a faint fill (the cubes whose centres lie inside
//               may be damaged), and corner brackets around the cube itself.
//
// The two beams are shared by every aim line; a mark is its line's own, made for one
// radius and one ring width.

#include <memory>

namespace Veltra {
class Mesh;
}

namespace Ferrox::Weapons {

class AimLineMeshes {
public:
    AimLineMeshes() = delete;

    static std::shared_ptr<Veltra::Mesh> Beam();
    static std::shared_ptr<Veltra::Mesh> FadingBeam();
    // radius and band (the ring's and the brackets' width) in world units; cubeSize the
    // side of the cube the brackets frame.
    static std::shared_ptr<Veltra::Mesh> Mark(float radius, float band, float cubeSize);
};

}  // namespace Ferrox::Weapons
