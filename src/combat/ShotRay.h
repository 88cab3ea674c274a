#pragma once
// What a round fired along a line meets first: the one ray cast of a launch, against the
// wall's active cube layer, so a cube already doomed by a round in flight is not seen.
// The round books its hit circle around the centre of the cube met (not the point where
// the ray touches its face) and flies to that centre.
//
// A projectile casts it once at launch; the aim line casts it every frame from the muzzle
// that fires next. Both go through here, so the line marks what the next round hits.

#include <cstdint>
#include <optional>

#include "destruction/Cube.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace Ferrox {
class DestructionController;
}

namespace Ferrox::Weapons {

struct ShotHit {
    // The cube met; empty when what the ray met on the cube layer is no cube.
    Veltra::Handle<Cube> cube;
    // The centre of what was met: the hit circle's centre.
    Veltra::Vector3 centre;
    // Where the ray touched it.
    Veltra::Vector3 point;
};

class ShotRay {
public:
    ShotRay() = delete;

    // How far the ray looks, in world units.
    static constexpr float Length = 200.0f;
    // The ray is cast in legs this long (see Cast).
    static constexpr float Leg = 8.0f;

    // The first hittable cube of wall along the ray, or nullopt. Without a wall the ray
    // sees the shipped levels' active cube layer.
    static std::optional<ShotHit> Cast(const Veltra::Vector3& origin, const Veltra::Vector3& direction,
                                       const DestructionController* wall);
    // The layers the ray sees on that wall.
    static std::int32_t MaskOf(const DestructionController* wall);
};

}  // namespace Ferrox::Weapons
