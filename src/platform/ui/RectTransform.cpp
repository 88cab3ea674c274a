/*
 * Works out an element's local rectangle and its transform to the screen from anchors, pivot, size
 * and the parent's result. Layout needs the parent's values first, so parents go before children.
 * Corner and hit queries use the stored result, so setter changes show there only after the next
 * layout.
 */
#include "platform/ui/RectTransform.h"

namespace Veltra {

// Margins of 10 left and 30 right give a size delta of -40 and a position of -10. In a parent 200
// wide that is 160 wide about 90, so from 10 to 170.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetPivot({0.5f, 0.5f});
    SetSizeDelta({-(left + right), -(bottom + top)});
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

// The anchor doubles as the pivot, so (1, 1) pins the element's upper-right corner to the
// parent's.
void RectTransform::Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size) {
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetAnchoredPosition(anchoredPosition);
    SetSizeDelta(size);
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
    const Vector2 min = rect_.Min();
    const Vector2 max = rect_.Max();
    return {toScreen_.Apply(min), toScreen_.Apply({min.x, max.y}), toScreen_.Apply(max),
            toScreen_.Apply({max.x, min.y})};
}

bool RectTransform::ContainsScreenPoint(Vector2 pixel) const {
    // A zero scale flattens the element and leaves no inverse, so it cannot be hit.
    if (toScreen_.Determinant() == 0.0f) return false;
    return rect_.Contains(toScreen_.Inverse().Apply(pixel));
}

void RectTransform::Layout(const Rect& parentRect, const Affine2D& parentToScreen) {
    const Vector2 parentMin = parentRect.Min();
    const Vector2 parentSize = parentRect.Size();
    const Vector2 anchorLow{parentMin.x + anchorMin_.x * parentSize.x, parentMin.y + anchorMin_.y * parentSize.y};
    const Vector2 anchorHigh{parentMin.x + anchorMax_.x * parentSize.x, parentMin.y + anchorMax_.y * parentSize.y};
    const Vector2 span = anchorHigh - anchorLow;
    const Vector2 size = span + sizeDelta_;
    const Vector2 reference{anchorLow.x + span.x * pivot_.x, anchorLow.y + span.y * pivot_.y};
    const Vector2 pivotPoint = reference + anchoredPosition_;

    // The pivot is the local origin, which makes scaling and rotation act about it. The product
    // applies from right to left: scale, rotate, move, then the parent.
    rect_ = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    toScreen_ = parentToScreen * Affine2D::Translation(pivotPoint) * Affine2D::Rotation(rotation_) *
                Affine2D::Scaling(scale_);
}

void RectTransform::SetLayoutResult(const Rect& rect, const Affine2D& toScreen) {
    rect_ = rect;
    toScreen_ = toScreen;
}

}  // namespace Veltra
