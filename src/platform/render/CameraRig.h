#pragma once
// Frames a group of targets with the camera on the same object: the weighted
// centre of the targets in the middle of the screen, and every target's sphere
// (its position and radius) inside the view. The camera keeps the rig's view
// rotation and only moves along it; each frame it glides towards the framing
// over the damping time, so targets that move or come and go do not jerk it.
//
// The targets can be framed into a part of the screen instead of all of it (the part an
// interface leaves free): the centre then lands in that part's middle and every sphere
// inside it, the camera shifted sideways rather than its lens.
//
// Weights only pull the centre: a target of weight 0 is still kept in view.
// Targets whose objects are gone are skipped. Pure maths over transforms, so it
// works headless as well.

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Rect.h"

namespace Veltra {

class Camera;

class CameraRig final : public Component {
public:
    struct Target {
        Handle<SceneObject> object;
        float weight = 1.0f;
        float radius = 1.0f;
    };

    // Where the camera should be, and what it is centred on.
    struct Framing {
        Vector3 position;
        Vector3 centre;
        // From the camera to the centre, along its forward.
        float distance = 0.0f;
    };

    // Negative weights and radii count as 0.
    void AddTarget(SceneObject& object, float weight = 1.0f, float radius = 1.0f);
    void ClearTargets() { targets_.clear(); }
    const std::vector<Target>& Targets() const { return targets_; }

    // The camera's rotation while it frames; the identity looks along +Z, the side view.
    const Quaternion& ViewRotation() const { return viewRotation_; }
    void SetViewRotation(const Quaternion& rotation) { viewRotation_ = rotation.Normalized(); }
    // Multiplies the framing distance: below 1 closer than everything fits, above 1 farther.
    float Zoom() const { return zoom_; }
    void SetZoom(float zoom);
    // Seconds to cover most (63 %) of the way to a new framing; 0 jumps there.
    float DampingTime() const { return dampingTime_; }
    void SetDampingTime(float seconds) { dampingTime_ = seconds > 0.0f ? seconds : 0.0f; }
    // Added to every radius: room around the targets.
    float Padding() const { return padding_; }
    void SetPadding(float padding) { padding_ = padding > 0.0f ? padding : 0.0f; }

    // The part of the screen the targets are framed into, as shares of its width and height
    // from the lower left; the whole screen, (0, 0, 1, 1), unless told. A part with no
    // area, or not inside the screen, is refused and changes nothing.
    const Rect& ScreenRect() const { return screenRect_; }
    bool SetScreenRect(const Rect& shares);

    // The framing of the live targets now, or nothing when there are none.
    std::optional<Framing> ComputeFraming() const;
    // Puts the camera at the framing at once.
    void SnapToTargets();

    void LateUpdate() override;

private:
    // The tangents of the screen part's edges, seen from the eye, and where its middle is.
    struct Lens {
        float left, right, bottom, top;
        float middleX, middleY;
        float nearPlane;
    };

    Lens CurrentLens() const;
    // How far back from the centre the camera has to be for the target to fit.
    static float DistanceToFit(const Vector3& offset, float radius, const Lens& lens);

    std::vector<Target> targets_;
    Quaternion viewRotation_ = Quaternion::Identity();
    float zoom_ = 1.0f;
    float dampingTime_ = 0.3f;
    float padding_ = 0.0f;
    Rect screenRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Veltra
