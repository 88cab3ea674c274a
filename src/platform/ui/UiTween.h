#pragma once
// Tweens for on-screen elements, on the engine's tween manager:
//
//     UiTween::Fade(label, 0.0f, 0.3f).SetEase(Ease::InQuad);
//     UiTween::AnchoredMove(panel, {0, -200}, 0.5f).OnComplete([this] { Close(); });
//     UiTween::Jump(coin, {300, 500}, 120.0f, 1, 0.8f);
//
// Each is linked to the element's scene object, so it ends (as Kill) when the element
// is destroyed, and it never touches an element that is gone. The start value is
// read when the tween first runs. Returned handles steer them like any other tween.

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/TweenHandle.h"

namespace Veltra {

class Graphic;
class RectTransform;

namespace UiTween {

// The graphic's colour, all four channels.
TweenHandle ColorTo(Graphic& graphic, Color end, float duration);
// Only the alpha of the graphic's colour.
TweenHandle Fade(Graphic& graphic, float endAlpha, float duration);
TweenHandle Scale(RectTransform& rect, Vector2 end, float duration);
TweenHandle AnchoredMove(RectTransform& rect, Vector2 end, float duration);
// To an absolute angle in degrees (counter-clockwise), the long way round if asked.
TweenHandle Rotate(RectTransform& rect, float endDegrees, float duration);
// The anchored position to end along a straight line, while rising and falling
// `jumps` times in arcs of the given height above it.
TweenHandle Jump(RectTransform& rect, Vector2 end, float height, int jumps, float duration);

}  // namespace UiTween

}  // namespace Veltra
