/*
 * Places an object's active children one after another in a row or column. Arrange goes through
 * them twice, first to measure the line and then to position each child, and both passes must
 * visit the same children for the alignment to hold. It writes only anchors and anchored
 * positions, which RectTransform::Layout later turns into rectangles.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/RectTransform.h"

namespace Veltra {

namespace {

// The children that take a place in the line, visited in order.
template <typename Visit>
void ForEachPlaced(const SceneObject& object, Visit visit) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        if (!child.ActiveSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) visit(*rect);
    }
}

}  // namespace

void LayoutGroup::Arrange(Vector2 ownSize) const {
    const bool horizontal = direction == Direction::Horizontal;
    float lineLength = 0.0f;
    int count = 0;
    ForEachPlaced(GetSceneObject(), [&](RectTransform& rect) {
        lineLength += horizontal ? rect.SizeDelta().x : rect.SizeDelta().y;
        ++count;
    });
    if (count == 0) return;
    lineLength += spacing * static_cast<float>(count - 1);

    const Vector2 room{ownSize.x - padding.left - padding.right, ownSize.y - padding.bottom - padding.top};
    // The vertical share counts from the bottom but a column's cursor from the top, hence the
    // reversal.
    const float alongShare = horizontal ? LeadingShare(childAlignment.horizontal)
                                        : 1.0f - LeadingShare(childAlignment.vertical);
    const float roomAlong = horizontal ? room.x : room.y;
    // Three children 100 wide with spacing 10 make 320; centred in 400 they start at 40, 150 and
    // 260. A line longer than the room gives a negative start unless the share is zero.
    float cursor = (roomAlong - lineLength) * alongShare;

    ForEachPlaced(GetSceneObject(), [&](RectTransform& rect) {
        const Vector2 size = rect.SizeDelta();
        const Vector2 pivot = rect.Pivot();
        Vector2 corner;
        if (horizontal) {
            corner = {padding.left + cursor,
                      padding.bottom + (room.y - size.y) * LeadingShare(childAlignment.vertical)};
            cursor += size.x + spacing;
        } else {
            // Columns run downwards: the cursor measures from the top.
            corner = {padding.left + (room.x - size.x) * LeadingShare(childAlignment.horizontal),
                      ownSize.y - padding.top - cursor - size.y};
            cursor += size.y + spacing;
        }
        // With both anchors on the parent's lower-left corner, the anchored position is simply the
        // pivot's offset from that corner.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetAnchoredPosition({corner.x + pivot.x * size.x, corner.y + pivot.y * size.y});
    });
}

}  // namespace Veltra
