#include "platform/render/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/window/Screen.h"

namespace Veltra {

namespace {

// Closer than this the framing stops moving in: one point target needs no distance.
constexpr float MinimumDistance = 1.0f;
constexpr float DefaultFieldOfView = 60.0f;
constexpr float DefaultNearPlane = 0.3f;

}  // namespace

void CameraRig::AddTarget(SceneObject& object, float weight, float radius) {
    targets_.push_back({Handle<SceneObject>(object), std::max(weight, 0.0f), std::max(radius, 0.0f)});
}

void CameraRig::SetZoom(float zoom) {
    if (zoom > 0.0f && std::isfinite(zoom)) zoom_ = zoom;
}

CameraRig::Lens CameraRig::CurrentLens() const {
    const Camera* camera = GetComponent<Camera>();
    const float fov = camera ? camera->FieldOfView() : DefaultFieldOfView;
    const float aspect = camera ? camera->Aspect() : Screen::Aspect();
    const float tanHalfHeight = std::tan(fov * Mathf::Deg2Rad * 0.5f);
    return {tanHalfHeight, tanHalfHeight * aspect, camera ? camera->NearClipPlane() : DefaultNearPlane};
}

// In the camera's axes a sphere at (x, z) with radius r lies inside the right
// edge plane (through the eye, at half angle h) when z sin h - x cos h >= r;
// with the eye D behind the centre, z = D + offset.z.
float CameraRig::DistanceToFit(const Vector3& offset, float radius, const Lens& lens) const {
    float distance = radius + lens.nearPlane - offset.z;
    for (const auto& [across, tanHalf] :
         {std::pair{offset.x, lens.tanHalfWidth}, std::pair{offset.y, lens.tanHalfHeight}}) {
        const float half = std::atan(tanHalf);
        const float needed = (radius + std::fabs(across) * std::cos(half)) / std::sin(half) - offset.z;
        distance = std::max(distance, needed);
    }
    return distance;
}

std::optional<CameraRig::Framing> CameraRig::ComputeFraming() const {
    Vector3 weightedSum = Vector3::Zero();
    Vector3 plainSum = Vector3::Zero();
    float totalWeight = 0.0f;
    int live = 0;
    for (const Target& target : targets_) {
        const SceneObject* object = target.object.Get();
        if (!object) continue;
        const Vector3 position = object->GetTransform().Position();
        weightedSum += position * target.weight;
        plainSum += position;
        totalWeight += target.weight;
        ++live;
    }
    if (live == 0) return std::nullopt;
    // With no weight anywhere every target counts alike.
    const Vector3 centre = totalWeight > 0.0f ? weightedSum / totalWeight : plainSum / static_cast<float>(live);

    const Lens lens = CurrentLens();
    const Quaternion toView = viewRotation_.Inverse();
    float distance = MinimumDistance;
    for (const Target& target : targets_) {
        const SceneObject* object = target.object.Get();
        if (!object) continue;
        const Vector3 offset = toView * (object->GetTransform().Position() - centre);
        distance = std::max(distance, DistanceToFit(offset, target.radius + padding_, lens));
    }
    distance *= zoom_;
    return Framing{centre - (viewRotation_ * Vector3::Forward()) * distance, centre, distance};
}

void CameraRig::SnapToTargets() {
    const std::optional<Framing> framing = ComputeFraming();
    if (!framing) return;
    GetTransform().SetPositionAndRotation(framing->position, viewRotation_);
}

void CameraRig::LateUpdate() {
    const std::optional<Framing> framing = ComputeFraming();
    if (!framing) return;
    // Unscaled: the camera keeps gliding while the game is slowed or stopped.
    const float delta = Engine::Current().GetTime().UnscaledDeltaTime();
    const float t = dampingTime_ > 0.0f ? 1.0f - std::exp(-delta / dampingTime_) : 1.0f;
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(Vector3::Lerp(transform.Position(), framing->position, t),
                                     Quaternion::Slerp(transform.Rotation(), viewRotation_, t));
}

}  // namespace Veltra
