#include "combat/ShotRay.h"

#include <algorithm>

#include "destruction/DestructionController.h"
#include "destruction/PhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace Ferrox::Weapons {

std::optional<ShotHit> ShotRay::Cast(const Veltra::Vector3& origin, const Veltra::Vector3& direction,
                                     const DestructionController* wall) {
    const Veltra::Vector3 unit = direction.Normalized();
    if (unit == Veltra::Vector3::Zero()) return std::nullopt;
    const std::int32_t mask = MaskOf(wall);
    const Veltra::PhysicsWorld& physics = Veltra::Engine::Current().GetPhysics();
    // A ray cast tests every collider whose box it crosses over its whole length, not only
    // those up to the first hit: along a row of the widest wall, over a hundred cubes. In
    // legs, nearest first, the first leg that meets something holds the nearest hit, and
    // only the cubes of that leg are tested.
    for (float from = 0.0f; from < Length; from += Leg) {
        const auto hit = physics.Raycast(origin + unit * from, unit, std::min(Leg, Length - from), mask);
        if (!hit) continue;
        if (!hit->transform) return std::nullopt;
        ShotHit shot;
        if (hit->sceneObject) shot.cube = hit->sceneObject->GetComponent<Cube>();
        shot.centre = hit->transform->Position();
        shot.point = hit->point;
        return shot;
    }
    return std::nullopt;
}

std::int32_t ShotRay::MaskOf(const DestructionController* wall) {
    // The wall's own active layer: a level that numbers its layers otherwise still gets hit.
    return wall && wall->cubeConfig ? PhysicsLayers::MaskOf(wall->cubeConfig->ActiveLayerIndex())
                                    : PhysicsLayers::ProjectileTargets;
}

}  // namespace Ferrox::Weapons
