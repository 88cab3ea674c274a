#include "combat/ShotRay.h"

#include "destruction/DestructionController.h"
#include "destruction/PhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace Ferrox::Weapons {

std::optional<ShotHit> ShotRay::Cast(const Veltra::Vector3& origin, const Veltra::Vector3& direction,
                                     const DestructionController* wall) {
    const auto hit = Veltra::Engine::Current().GetPhysics().Raycast(origin, direction, Length, MaskOf(wall));
    if (!hit || !hit->transform) return std::nullopt;
    ShotHit shot;
    if (hit->sceneObject) shot.cube = hit->sceneObject->GetComponent<Cube>();
    shot.centre = hit->transform->Position();
    shot.point = hit->point;
    return shot;
}

std::int32_t ShotRay::MaskOf(const DestructionController* wall) {
    // The wall's own active layer: a level that numbers its layers otherwise still gets hit.
    return wall && wall->cubeConfig ? PhysicsLayers::MaskOf(wall->cubeConfig->ActiveLayerIndex())
                                    : PhysicsLayers::ProjectileTargets;
}

}  // namespace Ferrox::Weapons
