#include "platform/render/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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

bool CameraRig::SetScreenRect(const Rect& shares) {
    constexpr float Slack = 1e-4f;
    const bool inside = shares.x >= -Slack && shares.y >= -Slack && shares.x + shares.width <= 1.0f + Slack &&
                        shares.y + shares.height <= 1.0f + Slack;
    if (!(shares.width > 0.0f && shares.height > 0.0f) || !inside) return false;
    screenRect_ = shares;
    return true;
}

CameraRig::Lens CameraRig::CurrentLens() const {
    const Camera* camera = GetComponent<Camera>();
    const float fov = camera ? camera->FieldOfView() : DefaultFieldOfView;
    const float aspect = camera ? camera->Aspect() : Screen::Aspect();
    const float tanHalfHeight = std::tan(fov * Mathf::Deg2Rad * 0.5f);
    const float tanHalfWidth = tanHalfHeight * aspect;
    // A share s of the screen is at 2s - 1 of the half-extent from its middle.
    const auto across = [](float share, float tanHalf) { return (2.0f * share - 1.0f) * tanHalf; };
    const Rect& r = screenRect_;
    return {across(r.x, tanHalfWidth),
            across(r.x + r.width, tanHalfWidth),
            across(r.y, tanHalfHeight),
            across(r.y + r.height, tanHalfHeight),
            across(r.x + r.width * 0.5f, tanHalfWidth),
            across(r.y + r.height * 0.5f, tanHalfHeight),
            camera ? camera->NearClipPlane() : DefaultNearPlane};
}

// In the camera's axes, with the eye D behind the centre and shifted so that the centre
// is seen at the part's middle (tangent m), a sphere at offset (x, z) with radius r is at
// x + m D across and z + D deep. It lies inside the edge plane of tangent t on the high
// side when (z + D) t - (x + m D) >= r sqrt(1 + t^2), and on the low side when
// (x + m D) - (z + D) t >= r sqrt(1 + t^2); each is a least D.
float CameraRig::DistanceToFit(const Vector3& offset, float radius, const Lens& lens) {
    float distance = radius + lens.nearPlane - offset.z;
    const auto edges = {std::tuple{offset.x, lens.left, lens.right}, std::tuple{offset.y, lens.bottom, lens.top}};
    for (const auto& [across, low, high] : edges) {
        const float half = (high - low) * 0.5f;
        if (!(half > 0.0f)) continue;
        const float highNeed = radius * std::sqrt(1.0f + high * high) + across - offset.z * high;
        const float lowNeed = radius * std::sqrt(1.0f + low * low) - across + offset.z * low;
        distance = std::max(distance, std::max(highNeed, lowNeed) / half);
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
    // Sideways by as much as the part's middle is off the screen's, at that distance.
    const Vector3 shift{lens.middleX * distance, lens.middleY * distance, 0.0f};
    return Framing{centre - viewRotation_ * (Vector3::Forward() * distance + shift), centre, distance};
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
