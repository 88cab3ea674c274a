#pragma once
// What a ray cast hit. The pointers are good for the current call only (see
// Handle.h); keep the collider handle to refer to the hit later.

#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace Veltra {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct RaycastHit {
    // Where the ray met the collider's surface, in world space.
    Vector3 point;
    // The surface's outward unit normal there.
    Vector3 normal;
    // From the ray's origin to point.
    float distance = 0.0f;
    Handle<Collider> collider;
    SceneObject* sceneObject = nullptr;
    Transform* transform = nullptr;
    // The body that moves the collider; nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
};

}  // namespace Veltra
