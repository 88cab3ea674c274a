#pragma once
// A perspective camera: what the renderer draws from, and the maths between the
// world and the screen.
//
// The camera looks along its transform's forward (+Z), up is its transform's up.
// Screen points are pixels of the drawable, origin at the bottom left, y up (the
// same as touches); the aspect comes from Screen, so all of this works headless.
// Depth is the distance along the camera's forward, not along the line of sight:
// a touch turned into a world point at the depth of the spawn point's plane lands
// in that plane wherever on the screen it is.

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Veltra {

class Camera final : public Component {
public:
    struct Ray {
        Vector3 origin;
        // Unit length.
        Vector3 direction;
        Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    };

    // The full vertical field of view in degrees; kept within (0, 180).
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return near_; }
    float FarClipPlane() const { return far_; }
    // Needs 0 < near < far; anything else is logged and changes nothing.
    void SetClipPlanes(float nearPlane, float farPlane);
    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }

    float Aspect() const;
    float PixelWidth() const;
    float PixelHeight() const;

    // World to OpenGL eye space (see Matrix4x4.h), from the transform's pose; scale is ignored.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    // x, y in screen pixels; z the depth. A point behind the camera has a
    // negative depth and its x, y are mirrored through the centre.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point at the screen point and depth; the inverse of WorldToScreenPoint.
    Vector3 ScreenToWorldPoint(const Vector2& screen, float depth) const;
    // From the camera's position through the screen point.
    Ray ScreenPointToRay(const Vector2& screen) const;

    // The active and enabled camera that was switched on first, or null.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

private:
    // tan of half the vertical field of view.
    float HalfHeightAtUnitDepth() const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Color background_{0.55f, 0.68f, 0.82f, 1.0f};
};

}  // namespace Veltra
