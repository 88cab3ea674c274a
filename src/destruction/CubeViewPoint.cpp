/*
 * Keeps the largest x and the largest y of the reported cubes separately, and places the marker at
 * that pair, which may be a spot where no cube was.
 */
#include "destruction/CubeViewPoint.h"

#include "destruction/DestructionController.h"
#include "platform/core/SceneObject.h"

namespace Ferrox {

void CubeViewPoint::Setup(DestructionController& destructionController) {
    cubeDestroyed_ =
        destructionController.CubeDestroyed().SubscribeScoped(this, &CubeViewPoint::UpdateCubePointPosition);
    const Veltra::SceneObject* marker = cubePoint.Get();
    // With no marker, tracking still runs, starting from the origin.
    startPosition_ = marker ? marker->GetTransform().Position() : Veltra::Vector3::Zero();
    currentPointPosition_ = startPosition_;
}

void CubeViewPoint::ResetData() {
    MoveMarker(startPosition_);
    // The maxima must drop back too, or cubes below the old ones would not move the marker.
    currentPointPosition_ = startPosition_;
}

void CubeViewPoint::UpdateCubePointPosition(Cube& cube) {
    const Veltra::Vector3 position = cube.CachedTransform().Position();
    // From (4, 7), a cube at (6, 3) gives (6, 7); one at (2, 5) changes nothing.
    if (position.x <= currentPointPosition_.x && position.y <= currentPointPosition_.y) return;
    if (position.x > currentPointPosition_.x) currentPointPosition_.x = position.x;
    if (position.y > currentPointPosition_.y) currentPointPosition_.y = position.y;
    MoveMarker(currentPointPosition_);
}

void CubeViewPoint::MoveMarker(const Veltra::Vector3& position) {
    if (Veltra::SceneObject* marker = cubePoint.Get()) marker->GetTransform().SetPosition(position);
}

}  // namespace Ferrox
