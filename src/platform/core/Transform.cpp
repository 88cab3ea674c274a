/*
 * Computes world poses on demand by walking up the parents, and converts world values back to
 * local ones. Nothing is cached, so a world getter costs more the deeper the object sits. Setters
 * for world values end in the local setters, which stamp a new version and notify the listeners of
 * this transform and its descendants.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/TransformListener.h"

namespace Veltra {

Transform* Transform::Parent() const {
    SceneObject* parent = owner_->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? (parent->Rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

// Listeners run twice, the first time with the new position but the old rotation.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - Position();
    if (direction.SqrMagnitude() == 0.0f) return;  // no direction to look in: keep the rotation
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(const Vector3& localEulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    SetLocalRotation(localRotation_ * Quaternion::Euler(localEulerDegrees));
}

// Own version 5 under a parent at 9 gives 9. Moving to a parent at 3 would drop it to 5, which is
// why SetParent calls MarkChanged for a fresh, larger number.
std::uint64_t Transform::HierarchyVersion() const {
    std::uint64_t newest = 0;
    for (const Transform* node = this; node; node = node->Parent()) newest = std::max(newest, node->version_);
    return newest;
}

// The link lives inside the listener, so a listener can be in one list at a time and must not be
// added twice.
void Transform::AddListener(TransformListener& listener) {
    listener.nextListener_ = listeners_;
    listeners_ = &listener;
}

void Transform::RemoveListener(TransformListener& listener) {
    for (TransformListener** link = &listeners_; *link; link = &(*link)->nextListener_)
        if (*link == &listener) {
            *link = listener.nextListener_;
            // A listener must not remove itself from within OnTransformChanged: NotifyChanged
            // reads this link after the call and would skip the rest.
            listener.nextListener_ = nullptr;
            return;
        }
}

void Transform::NotifyChanged() const {
    for (TransformListener* listener = listeners_; listener; listener = listener->nextListener_)
        listener->OnTransformChanged();
    for (std::size_t i = 0; i < owner_->ChildCount(); ++i) owner_->GetChild(i).GetTransform().NotifyChanged();
}

Matrix4x4 Transform::LocalMatrix() const { return Matrix4x4::TRS(localPosition_, localRotation_, localScale_); }

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(localPoint);
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(worldPoint);
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    // Uses rotation alone, so scale does not affect the result.
    return Rotation().Inverse() * worldDirection;
}

Vector3 Transform::TransformVector(const Vector3& localVector) const {
    return LocalToWorldMatrix().MultiplyVector(localVector);
}

}  // namespace Veltra
