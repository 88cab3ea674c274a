/*
 * Each frame, measures the mecha and the free part of the screen and passes both to the camera rig
 * on the same object. The mecha goes first, so the one-time jump in FollowScreen already counts
 * its size. The rig's target list is rebuilt only when the measured radius changes noticeably,
 * while the screen rectangle is handed over every frame one is known.
 */
#include "flow/LevelCamera.h"

#include <cmath>

#include "combat/Player.h"
#include "combat/PlayerLoader.h"
#include "core/mediator/MC.h"
#include "destruction/CameraTargetPoint.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/CameraRig.h"
#include "platform/render/MeshRenderer.h"
#include "platform/window/Screen.h"
#include "ui/BaseScreen.h"
#include "ui/ScreensController.h"

namespace Ferrox {

namespace LevelCameraParts {

// A change of the mecha's size below this is not worth rebuilding the rig's targets for.
constexpr float RadiusTolerance = 0.05f;

// The box round every drawn part of the mecha; nothing before it is placed.
std::optional<Veltra::Bounds> DrawnBox(const Veltra::SceneObject& mecha) {
    // Starts empty instead of as a default box, which would stretch the result to wherever that
    // box lies.
    std::optional<Veltra::Bounds> box;
    for (const Veltra::MeshRenderer* renderer : mecha.GetComponentsInChildren<Veltra::MeshRenderer>()) {
        const Veltra::Bounds bounds = renderer->Bounds();
        if (box) {
            box->Encapsulate(bounds);
        } else {
            box = bounds;
        }
    }
    return box;
}

}  // namespace LevelCameraParts

std::optional<Veltra::Rect> LevelCamera::Shares(const Veltra::Rect& pixels, float screenWidth, float screenHeight) {
    // Written as a negated test so that NaN sizes are turned away too, since every comparison with
    // NaN is false.
    if (!(screenWidth > 0.0f && screenHeight > 0.0f && pixels.width > 0.0f && pixels.height > 0.0f))
        return std::nullopt;
    // On a 1080 by 1920 screen, pixels (0, 480, 1080, 1200) become (0, 0.25, 1, 0.625).
    return Veltra::Rect{pixels.x / screenWidth, pixels.y / screenHeight, pixels.width / screenWidth,
                        pixels.height / screenHeight};
}

void LevelCamera::Start() {
    // The rig follows scene objects, and the centre of the mecha's drawn box is not one, so this
    // object is moved there each frame.
    Veltra::SceneObject& target = GetSceneObject().GetWorld().CreateObject("MechaFrame", &GetSceneObject());
    mechaTarget_ = target;
}

void LevelCamera::Update() {
    auto* rig = GetComponent<Veltra::CameraRig>();
    if (!rig) return;
    FollowMecha(*rig);
    FollowScreen(*rig);
}

// The mecha is kept whole in view with no pull of its own: the stage's targets centre it.
void LevelCamera::FollowMecha(Veltra::CameraRig& rig) {
    Veltra::SceneObject* target = mechaTarget_.Get();
    const Weapons::PlayerLoader* loader = playerLoader.Get();
    const Weapons::Player* player = loader ? loader->CurrentPlayer() : nullptr;
    const std::optional<Veltra::Bounds> box =
        player ? LevelCameraParts::DrawnBox(player->GetSceneObject()) : std::nullopt;
    // With no mecha drawn, the last position and radius stay in force.
    if (!target || !box) return;
    target->GetTransform().SetPosition(box->center);
    // A mecha 3 wide and 4 high has halves 1.5 and 2, so the radius is 2.5 plus 0.5 of room, 3.0.
    const Veltra::Vector3 half = box->Extents();
    // Seen from the side only x and y matter; z is the mecha's depth across the floor.
    const float radius = std::sqrt(half.x * half.x + half.y * half.y) + MechaRoom;
    // Compared with the last radius applied, not the last frame's, so slow growth adds up until it
    // counts. The initial -1 is at least 1.5 away from any real radius, so the first measurement
    // always passes.
    if (std::fabs(radius - mechaRadius_) < LevelCameraParts::RadiusTolerance) return;
    mechaRadius_ = radius;
    Retarget(rig);
}

void LevelCamera::Retarget(Veltra::CameraRig& rig) {
    // The stage's points are added again below and would otherwise be in the list twice.
    rig.ClearTargets();
    if (Veltra::SceneObject* targets = stageTargets.Get()) {
        for (std::size_t i = 0; i < targets->ChildCount(); ++i) {
            Veltra::SceneObject& point = targets->GetChild(i);
            if (const auto* target = point.GetComponent<CameraTargetPoint>())
                rig.AddTarget(point, target->weight, target->radius);
        }
    }
    if (Veltra::SceneObject* mecha = mechaTarget_.Get(); mecha && mechaRadius_ >= 0.0f)
        rig.AddTarget(*mecha, 0.0f, mechaRadius_);
}

void LevelCamera::FollowScreen(Veltra::CameraRig& rig) {
    ScreensController* screens = nullptr;
    if (!General::Mediator::MC::Instance().GetSingleComponent(this, screens, false) || !screens) return;
    const BaseScreen* screen = screens->CurrentScreen();
    const std::optional<Veltra::Rect> free = screen ? screen->FreeArea() : std::nullopt;
    const std::optional<Veltra::Rect> shares =
        free ? Shares(*free, static_cast<float>(Veltra::Screen::Width()), static_cast<float>(Veltra::Screen::Height()))
             : std::nullopt;
    // A rectangle the rig refuses does not use up the first jump; a later frame can still make it.
    if (!shares || !rig.SetScreenRect(*shares)) return;
    if (framedOnce_) return;
    framedOnce_ = true;
    rig.SnapToTargets();
}

}  // namespace Ferrox
