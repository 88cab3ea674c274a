/*
 * Animates element properties by running one float from 0 to 1 and mapping that progress onto a
 * property. Progress holds the shared part: a handle to the target, a start value read when the
 * tween asks for it, and a callback that writes the blended value. The public functions differ in
 * the property they read and in how they blend from start to end. Blending is unclamped, so an
 * ease that overshoots 1 carries the property past its end value.
 */
#include "platform/ui/UiTween.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/core/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Veltra::UiTween {

namespace {

// A tween of the progress from 0 to 1: `capture` reads the start from the live object
// when the tween first runs, `apply` writes the value at a progress.
template <typename Target, typename Value>
TweenHandle Progress(Target& target, Value (*read)(const Target&), std::function<void(Target&, Value, float)> apply,
                     float duration) {
    // Shared between the two lambdas below: the first fills it and the second reads it, so both
    // must hold the same object rather than a copy.
    auto start = std::make_shared<Value>();
    Handle<Target> handle(target);
    return Tween::Float(
               [handle, start, read] {
                   if (Target* live = handle.Get()) *start = read(*live);
                   return 0.0f;
               },
               [handle, start, apply](float progress) {
                   if (Target* live = handle.Get()) apply(*live, *start, progress);
               },
               1.0f, duration)
        .SetLink(target.GetSceneObject());
}

Color ReadColor(const Graphic& graphic) { return graphic.GetColor(); }
Vector2 ReadScale(const RectTransform& rect) { return rect.Scale(); }
Vector2 ReadPosition(const RectTransform& rect) { return rect.AnchoredPosition(); }
float ReadRotation(const RectTransform& rect) { return rect.Rotation(); }

Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {Mathf::LerpUnclamped(a.x, b.x, t), Mathf::LerpUnclamped(a.y, b.y, t)};
}

}  // namespace

TweenHandle ColorTo(Graphic& graphic, Color end, float duration) {
    return Progress<Graphic, Color>(
        graphic, ReadColor,
        [end](Graphic& live, Color from, float t) {
            live.SetColor({Mathf::LerpUnclamped(from.r, end.r, t), Mathf::LerpUnclamped(from.g, end.g, t),
                           Mathf::LerpUnclamped(from.b, end.b, t), Mathf::LerpUnclamped(from.a, end.a, t)});
        },
        duration);
}

TweenHandle Fade(Graphic& graphic, float endAlpha, float duration) {
    return Progress<Graphic, Color>(
        graphic, ReadColor,
        [endAlpha](Graphic& live, Color from, float t) {
            // Takes the live colour again at each step and replaces just its alpha, so red, green
            // and blue set by other code meanwhile survive. ColorTo overwrites all four.
            live.SetColor(live.GetColor().WithAlpha(Mathf::LerpUnclamped(from.a, endAlpha, t)));
        },
        duration);
}

TweenHandle Scale(RectTransform& rect, Vector2 end, float duration) {
    return Progress<RectTransform, Vector2>(
        rect, ReadScale, [end](RectTransform& live, Vector2 from, float t) { live.SetScale(LerpUnclamped(from, end, t)); },
        duration);
}

TweenHandle AnchoredMove(RectTransform& rect, Vector2 end, float duration) {
    return Progress<RectTransform, Vector2>(
        rect, ReadPosition,
        [end](RectTransform& live, Vector2 from, float t) { live.SetAnchoredPosition(LerpUnclamped(from, end, t)); },
        duration);
}

TweenHandle Rotate(RectTransform& rect, float endDegrees, float duration) {
    return Progress<RectTransform, float>(
        rect, ReadRotation,
        [endDegrees](RectTransform& live, float from, float t) {
            // Plain numbers, not the shortest way: from 350 to 10 it turns back through 340
            // degrees.
            live.SetRotation(Mathf::LerpUnclamped(from, endDegrees, t));
        },
        duration);
}

TweenHandle Jump(RectTransform& rect, Vector2 end, float height, int jumps, float duration) {
    const int arcs = std::max(jumps, 1);
    return Progress<RectTransform, Vector2>(
        rect, ReadPosition,
        [end, height, arcs](RectTransform& live, Vector2 from, float t) {
            // Each arc is a parabola over its share of the progress, zero at both ends.
            const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(arcs);
            // Position within the current arc, from 0 up to 1. With 2 arcs at t = 0.25, along and
            // u are both 0.5, and the lift is 4 * height * 0.25, the full height.
            const float u = along - std::floor(along);
            const float lift = t >= 1.0f ? 0.0f : 4.0f * height * u * (1.0f - u);
            // The line follows the unclamped progress while the arcs use the clamped one, so an
            // overshoot runs past the end without starting another arc.
            const Vector2 base = LerpUnclamped(from, end, t);
            live.SetAnchoredPosition({base.x, base.y + lift});
        },
        duration);
}

}  // namespace Veltra::UiTween
