#pragma once
// Puts together models from the built-in primitives: mechas, projectiles, their details.
//
// Every part is a child object with a shared mesh and a material shared by every part of
// the same colour and finish, in every model, so nine mechas and their pooled projectiles
// cost a handful of materials and the renderer batches them. A part's size is its own
// object's scale; parts hang from joints (plain objects) that carry no scale, so turning a
// joint never skews what hangs from it.

#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Veltra {
class Material;
class SceneObject;
}  // namespace Veltra

namespace Ferrox::Weapons {

enum class PartShape { Box, Cylinder, Cone };

// How a part's surface takes the light: lit, or glowing in its own colour (visors, tracers,
// flames), or glowing and see-through (a tracer's halo).
enum class Finish { Lit, Glow, Halo };

class PartBuilder {
public:
    PartBuilder() = delete;

    // A plain object to hang parts from, at position in its parent.
    static Veltra::SceneObject& Joint(Veltra::SceneObject& parent, const char* name, const Veltra::Vector3& position);
    // A part of the shape centred at centre, of size (round shapes: their diameter in x and
    // y, their length in z), turned by rotation.
    static Veltra::SceneObject& Add(Veltra::SceneObject& parent, PartShape shape, const Veltra::Vector3& centre,
                                    const Veltra::Vector3& size, const Veltra::Color& color,
                                    Finish finish = Finish::Lit,
                                    const Veltra::Quaternion& rotation = Veltra::Quaternion::Identity());
    // The one material of that colour and finish.
    static std::shared_ptr<Veltra::Material> MaterialOf(const Veltra::Color& color, Finish finish);
};

}  // namespace Ferrox::Weapons
