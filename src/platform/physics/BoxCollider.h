#pragma once
// A box-shaped collider.
//
// Size and centre are in the object's local units, so the object's lossy scale
// applies on top (a cube of size (1, 1, 1) on an object scaled by 2 is two
// units wide). Until they are set they fit the object's mesh: the bounds of its
// MeshFilter's shared mesh, or a unit cube at the origin for an object without
// a mesh (or with an empty one). They are fixed when the collider wakes, or
// when either is set, so a mesh given afterwards does not resize the box.

#include <memory>

#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace Veltra {

class BoxCollider final : public Collider {
public:
    // The edge lengths. Negative lengths count as positive; lengths of almost
    // nothing are made a little larger, as Bullet needs some thickness.
    Vector3 Size() const;
    void SetSize(const Vector3& size);
    Vector3 Center() const;
    void SetCenter(const Vector3& center);

    void Awake() override;

protected:
    std::shared_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale, ShapeCache& shapes) const override;
    Vector3 LocalCenter() const override { return Center(); }

private:
    void FixFittedBox();

    Vector3 size_ = Vector3::One();
    Vector3 center_ = Vector3::Zero();
    bool fixed_ = false;
};

}  // namespace Veltra
