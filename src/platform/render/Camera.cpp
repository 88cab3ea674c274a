/*
 * Turns the transform's pose, the lens settings and the Screen size into matrices, screen points
 * and rays. The screen conversions work straight from the pose and field of view, so the clip
 * planes shape only the projection matrix and a point outside them still converts.
 * ScreenPointToRay builds on ScreenToWorldPoint. Enabling and disabling enter the camera in
 * RenderRegistry and take it out, and Main reads that list.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderRegistry.h"
#include "platform/system/Log.h"
#include "platform/window/Screen.h"

namespace Veltra {

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Log::Warning(fmt::format("Camera: a field of view of {} degrees is not in (0, 180); it stays {}.", degrees,
                                 fieldOfView_));
        return;
    }
    fieldOfView_ = degrees;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // An infinite far plane passes the comparisons, so it needs its own test.
    if (!(nearPlane > 0.0f && farPlane > nearPlane && std::isfinite(farPlane))) {
        Log::Warning(fmt::format("Camera: clip planes need 0 < near < far (got {} and {}); they stay {} and {}.",
                                 nearPlane, farPlane, near_, far_));
        return;
    }
    near_ = nearPlane;
    far_ = farPlane;
}

float Camera::Aspect() const { return Screen::Aspect(); }
float Camera::PixelWidth() const { return static_cast<float>(Screen::Width()); }
float Camera::PixelHeight() const { return static_cast<float>(Screen::Height()); }

// At 60 degrees this is tan(30°), about 0.577, so at depth 10 the view reaches about 5.77 above
// and below its middle.
float Camera::HalfHeightAtUnitDepth() const { return std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f); }

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    const Quaternion rotation = transform.Rotation();
    const Vector3 eye = transform.Position();
    // Rows: the camera's right, up and backward (OpenGL's camera looks down -Z).
    const Vector3 rows[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), -(rotation * Vector3::Forward())};
    Matrix4x4 result = Matrix4x4::Identity();
    for (int row = 0; row < 3; ++row) {
        result(row, 0) = rows[row].x;
        result(row, 1) = rows[row].y;
        result(row, 2) = rows[row].z;
        // Moves the eye to the origin: for a point at the eye the rotated part and this term
        // cancel.
        result(row, 3) = -Vector3::Dot(rows[row], eye);
    }
    return result;
}

Matrix4x4 Camera::ProjectionMatrix() const { return Matrix4x4::Perspective(fieldOfView_, Aspect(), near_, far_); }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform& transform = GetTransform();
    const Quaternion rotation = transform.Rotation();
    const Vector3 offset = world - transform.Position();
    const float depth = Vector3::Dot(offset, rotation * Vector3::Forward());
    const float halfHeight = HalfHeightAtUnitDepth() * depth;
    // In the plane through the eye the divisions below would be by zero, so the screen's middle
    // stands in.
    if (halfHeight == 0.0f) return {PixelWidth() * 0.5f, PixelHeight() * 0.5f, depth};
    const float ndcX = Vector3::Dot(offset, rotation * Vector3::Right()) / (halfHeight * Aspect());
    const float ndcY = Vector3::Dot(offset, rotation * Vector3::Up()) / halfHeight;
    // From -1..1 to pixels: 0.5 on a screen 1000 wide gives 1.5 * 0.5 * 1000 = 750.
    return {(ndcX + 1.0f) * 0.5f * PixelWidth(), (ndcY + 1.0f) * 0.5f * PixelHeight(), depth};
}

Vector3 Camera::ScreenToWorldPoint(const Vector2& screen, float depth) const {
    const Transform& transform = GetTransform();
    const Quaternion rotation = transform.Rotation();
    const float ndcX = screen.x / PixelWidth() * 2.0f - 1.0f;
    const float ndcY = screen.y / PixelHeight() * 2.0f - 1.0f;
    const float halfHeight = HalfHeightAtUnitDepth() * depth;
    // The offset is built in the camera's own axes and then rotated into the world; its z is the
    // depth itself, unaffected by x and y.
    return transform.Position() + rotation * Vector3{ndcX * halfHeight * Aspect(), ndcY * halfHeight, depth};
}

Camera::Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector3 origin = GetTransform().Position();
    // Any positive depth gives the same direction; 1 keeps the offset from being zero before it is
    // normalised.
    return {origin, (ScreenToWorldPoint(screen, 1.0f) - origin).Normalized()};
}

Camera* Camera::Main() {
    if (!Engine::Exists()) return nullptr;
    const std::vector<Camera*>& cameras = RenderRegistry::Cameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { RenderRegistry::Add(*this); }

void Camera::OnDisable() { RenderRegistry::Remove(*this); }

}  // namespace Veltra
