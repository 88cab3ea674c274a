#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
//
// The hierarchy itself (parent, children, their order) belongs to SceneObject;
// a transform only turns local values into world values and back.

#include <cstdint>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Veltra {

class SceneObject;
class TransformListener;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return *owner_; }
    // The parent's transform, or nullptr for a root.
    Transform* Parent() const;

    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) {
        localPosition_ = position;
        MarkChanged();
    }
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) {
        localRotation_ = rotation.Normalized();
        MarkChanged();
    }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        MarkChanged();
    }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale, exact only without rotated, non-uniformly scaled parents.
    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    // Turns the object so that its forward axis points at the target.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::Up());
    void Translate(const Vector3& worldOffset) { SetPosition(Position() + worldOffset); }
    // Rotates by Euler angles about the object's own axes.
    void Rotate(const Vector3& localEulerDegrees);

    // Grows whenever this transform or one of its ancestors changes (or the
    // object is moved to another parent), so a system that mirrors world poses
    // (physics, rendering) can skip objects that nothing moved.
    std::uint64_t HierarchyVersion() const;
    // Counts a change that the setters did not see (a new parent).
    void MarkChanged() {
        version_ = ++lastVersion_;
        NotifyChanged();
    }

    // Each change of this transform or an ancestor calls the listener (see
    // TransformListener.h), until it is removed.
    void AddListener(TransformListener& listener);
    void RemoveListener(TransformListener& listener);

    Matrix4x4 LocalMatrix() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
    // Like TransformDirection, but scaled as well.
    Vector3 TransformVector(const Vector3& localVector) const;

private:
    // Calls the listeners of this transform and of every one below it.
    void NotifyChanged() const;

    SceneObject* owner_;
    TransformListener* listeners_ = nullptr;
    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    // Every change takes the next number of one counter shared by all
    // transforms, so the newest change along a chain is its largest number.
    static inline std::uint64_t lastVersion_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace Veltra
