#pragma once
// Where an on-screen element stands: a rectangle placed inside its parent's.
//
// The anchors are fractions of the parent's rectangle (0,0 its lower-left corner,
// 1,1 its upper-right). Equal minimum and maximum anchors pin the element to one
// point of the parent with a fixed size (sizeDelta); apart, they stretch it with the
// parent, sizeDelta then being added to the span between them. The pivot (a
// fraction of the element's own rectangle) is the point that anchoredPosition
// places, relative to the anchors' reference point, and the centre of rotation and
// scale. Rotation is in degrees, counter-clockwise; scale does not change the
// size that children see.
//
// Sizes and positions are in canvas units: pixels divided by the canvas's scale
// factor. Canvas::Layout computes the results (LocalRect, ToScreen and so on) for
// the whole tree every frame (a few microseconds for a busy screen), so a change of
// the window, the safe area, a value here or a child's visibility shows in the next
// frame without any bookkeeping; the results hold from one layout to the next.

#include <array>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/Rect.h"

namespace Veltra {

class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    float Rotation() const { return rotation_; }
    Vector2 Scale() const { return scale_; }

    void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
    void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
    void SetAnchors(Vector2 min, Vector2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    void SetPivot(Vector2 value) { pivot_ = value; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    void SetScale(Vector2 value) { scale_ = value; }
    void SetScale(float uniform) { SetScale({uniform, uniform}); }
    // Fills the parent, less the given margins on each side (left, bottom, right, top).
    void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    // A fixed size at the anchor point, which is also the pivot.
    void Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size);

    // --- The last layout's results.
    // The element's rectangle in its own coordinates, whose origin is the pivot.
    Rect LocalRect() const { return rect_; }
    Vector2 Size() const { return rect_.Size(); }
    // From the element's own coordinates to screen pixels (origin lower left, y up).
    const Affine2D& ToScreen() const { return toScreen_; }
    // Lower left, upper left, upper right, lower right, in screen pixels.
    std::array<Vector2, 4> ScreenCorners() const;
    bool ContainsScreenPoint(Vector2 pixel) const;

    // Lays this element out inside a parent rectangle (in the parent's coordinates)
    // whose coordinates reach the screen through parentToScreen.
    void Layout(const Rect& parentRect, const Affine2D& parentToScreen);
    // Sets the results directly, for the root of a canvas.
    void SetLayoutResult(const Rect& rect, const Affine2D& toScreen);

private:

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    float rotation_ = 0.0f;
    Vector2 scale_{1.0f, 1.0f};

    Rect rect_;
    Affine2D toScreen_;
};

}  // namespace Veltra
