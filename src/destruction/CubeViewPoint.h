#pragma once
// Moves a view marker to the rightmost and the highest places at which cubes were
// knocked loose, for scene elements that follow the action (nothing in the game reads
// the marker itself). The marker only ever moves right or up, and keeps its z.

#include "core/ScopedSubscription.h"
#include "destruction/Cube.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace Ferrox {

class DestructionController;

class CubeViewPoint final : public Veltra::Component {
public:
    // Authored setting: the marker to move.
    Veltra::Handle<Veltra::SceneObject> cubePoint;

    // Follows the controller's knocked-loose cubes from the marker's current place, which
    // becomes the start that ResetData returns to. The controller must outlive the marker,
    // or the subscription ends with this component.
    void Setup(DestructionController& destructionController);
    void ResetData();

    const Veltra::Vector3& CurrentPointPosition() const { return currentPointPosition_; }
    const Veltra::Vector3& StartPosition() const { return startPosition_; }

private:
    void UpdateCubePointPosition(Cube& cube);
    void MoveMarker(const Veltra::Vector3& position);

    Veltra::Vector3 currentPointPosition_;
    Veltra::Vector3 startPosition_;
    General::ScopedSubscription cubeDestroyed_;
};

}  // namespace Ferrox
