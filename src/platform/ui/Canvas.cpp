#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/system/Log.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace Veltra {

namespace {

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
    return std::exp2(Mathf::Lerp(logWidth, logHeight, match_));
}

bool Canvas::Layout(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return false;
    const auto width = static_cast<float>(screenWidth);
    const auto height = static_cast<float>(screenHeight);
    scaleFactor_ = ScaleFactorFor(width, height);
    size_ = {width / scaleFactor_, height / scaleFactor_};
    screenSize_ = {width, height};

    RectTransform& root = Root();
    root.SetLayoutResult(Rect{0.0f, 0.0f, size_.x, size_.y}, Affine2D::Scaling({scaleFactor_, scaleFactor_}));
    LayoutChildren(GetSceneObject(), root);
    return true;
}

RectTransform& Canvas::Root() {
    if (auto* rect = GetComponent<RectTransform>()) return *rect;
    return GetSceneObject().AddComponent<RectTransform>();
}

void Canvas::Awake() { Root(); }

void Canvas::OnEnable() { Engine::Current().GetInterface().Register(*this); }

void Canvas::OnDisable() {
    if (Engine::Exists()) Engine::Current().GetInterface().Unregister(*this);
}

}  // namespace Veltra
