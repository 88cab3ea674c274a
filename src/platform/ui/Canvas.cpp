/*
 * Sizes a canvas and lays out its tree of elements, for a flat screen or for a point in the 3D
 * scene. Layout picks a scale factor, gives the root its rectangle and its map to pixels, then
 * walks down from parent to child. Enabling and disabling the canvas adds it to and removes it
 * from the engine's interface.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/system/Log.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace Veltra {

namespace {

// parentRect must already be laid out, as its size and map feed the group and the children. A
// child without a RectTransform is skipped together with everything below it.
void LayoutChildren(SceneObject& parent, const RectTransform& parentRect) {
    if (auto* group = parent.GetComponent<LayoutGroup>()) group->Arrange(parentRect.Size());
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.GetChild(i);
        auto* rect = child.GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        rect->Layout(parentRect.LocalRect(), parentRect.ToScreen());
        LayoutChildren(child, *rect);
    }
}

}  // namespace

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // Written as a negated test so that NaN is refused too; ScaleFactorFor divides by both values.
    if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
        Log::Warning("Canvas: a reference resolution needs a positive width and height; it stays as it was.");
        return;
    }
    referenceResolution_ = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }

float Canvas::ScaleFactorFor(float screenWidth, float screenHeight) const {
    const float logWidth = std::log2(screenWidth / referenceResolution_.x);
    const float logHeight = std::log2(screenHeight / referenceResolution_.y);
    // At 3840 x 1080 against 1920 x 1080 the logarithms are 1 and 0; a match of 0.5 gives 2^0.5,
    // about 1.41. Twice the width with half the height cancels out to 1.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, match_));
}

bool Canvas::Layout(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return false;
    const auto width = static_cast<float>(screenWidth);
    const auto height = static_cast<float>(screenHeight);
    scaleFactor_ = ScaleFactorFor(width, height);
    size_ = {width / scaleFactor_, height / scaleFactor_};
    screenSize_ = {width, height};
    if (renderMode_ == RenderMode::WorldSpace) {
        LayoutInWorld();
        return true;
    }
    // Needed after a switch from world space, where the last layout may have hidden the canvas.
    visible_ = true;

    RectTransform& root = Root();
    root.SetLayoutResult(Rect{0.0f, 0.0f, size_.x, size_.y}, Affine2D::Scaling({scaleFactor_, scaleFactor_}));
    LayoutChildren(GetSceneObject(), root);
    return true;
}

void Canvas::SetWorldSpace(float worldUnitsPerUnit) {
    // The mode changes even when the size below is refused.
    renderMode_ = RenderMode::WorldSpace;
    if (worldUnitsPerUnit > 0.0f) {
        worldUnitsPerUnit_ = worldUnitsPerUnit;
    } else {
        Log::Warning("Canvas: a world-space canvas needs a positive world size per unit; it keeps the one it had.");
    }
}

void Canvas::LayoutInWorld() {
    const Camera* camera = Camera::Main();
    const Vector3 anchor = GetTransform().Position();
    const Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(anchor) : Vector3{};
    visible_ = camera != nullptr && screen.z > 0.0f;
    // Leaves the elements with their previous layout.
    if (!visible_) return;
    // Pixels per world unit at the anchor's depth: the world width of one pixel there.
    const Vector3 nextPixel = camera->ScreenToWorldPoint({screen.x + 1.0f, screen.y}, screen.z);
    const float worldPerPixel =
        Vector3::Distance(nextPixel, camera->ScreenToWorldPoint({screen.x, screen.y}, screen.z));
    // The object's scale scales the canvas, as it does a mesh: a label can grow and shrink.
    const float worldUnits = worldUnitsPerUnit_ * std::fabs(GetTransform().LossyScale().x);
    scaleFactor_ = worldPerPixel > 0.0f ? worldUnits / worldPerPixel : 1.0f;

    RectTransform& root = Root();
    size_ = root.SizeDelta();
    const Vector2 pivot = root.Pivot();
    // Puts the pivot at the origin, which the map sends to the anchor's screen point: 200 x 100
    // with a centred pivot starts at (-100, -50). Scaling applies first, so the translation stays
    // in pixels.
    root.SetLayoutResult(Rect{-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y},
                         Affine2D::Translation({screen.x, screen.y}) * Affine2D::Scaling({scaleFactor_, scaleFactor_}));
    LayoutChildren(GetSceneObject(), root);
}

RectTransform& Canvas::Root() {
    if (auto* rect = GetComponent<RectTransform>()) return *rect;
    return GetSceneObject().AddComponent<RectTransform>();
}

void Canvas::Awake() { Root(); }

void Canvas::OnEnable() { Engine::Current().GetInterface().Register(*this); }

void Canvas::OnDisable() {
    // With no engine left there is nothing to unregister from.
    if (Engine::Exists()) Engine::Current().GetInterface().Unregister(*this);
}

}  // namespace Veltra
