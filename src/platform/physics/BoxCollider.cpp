#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/bullet/ShapeCache.h"
#include "platform/render/Bounds.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace Veltra {

namespace {

// The thinnest half extent Bullet is given, in world units.
constexpr float MinHalfExtent = 0.0005f;

// The box that fits the object's mesh, in the object's local units. A mesh
// without vertices has no box to fit and counts as no mesh.
Bounds FittedBox(const SceneObject& object) {
    const MeshFilter* filter = object.GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
    if (!mesh || mesh->VertexCount() == 0) return {Vector3::Zero(), Vector3::One()};
    return mesh->Bounds();
}

}  // namespace

Vector3 BoxCollider::Size() const { return fixed_ ? size_ : FittedBox(GetSceneObject()).size; }

void BoxCollider::SetSize(const Vector3& size) {
    FixFittedBox();
    size_ = size;
    OnShapeChanged();
}

Vector3 BoxCollider::Center() const { return fixed_ ? center_ : FittedBox(GetSceneObject()).center; }

void BoxCollider::SetCenter(const Vector3& center) {
    FixFittedBox();
    center_ = center;
    OnShapeChanged();
}

void BoxCollider::Awake() { FixFittedBox(); }

void BoxCollider::FixFittedBox() {
    if (fixed_) return;
    const Bounds fitted = FittedBox(GetSceneObject());
    size_ = fitted.size;
    center_ = fitted.center;
    fixed_ = true;
}

std::shared_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& lossyScale, ShapeCache& shapes) const {
    const Vector3 size = Size();
    auto half = [](float length, float scale) { return std::max(std::abs(length * scale) * 0.5f, MinHalfExtent); };
    const Vector3 halfExtents{half(size.x, lossyScale.x), half(size.y, lossyScale.y), half(size.z, lossyScale.z)};
    // Bullet keeps the box's outer faces where they are and shrinks its margin
    // for thin boxes by itself.
    return shapes.Box(halfExtents);
}

}  // namespace Veltra
