#pragma once
// Lines up the children of its object in a row or a column.
//
// Each child keeps its own size (its sizeDelta) and pivot; the group sets its
// anchors and anchored position. A row runs left to right, a column top to bottom,
// inside the parent's rectangle less the padding, with `spacing` units between
// neighbours; `childAlignment` places the whole line in that room (for a row: its
// horizontal part moves the row, its vertical part each child). A child that is not
// active takes no place, so hiding one closes the gap.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Alignment.h"

namespace Veltra {

struct Padding {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

class LayoutGroup : public Component {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Horizontal;
    Padding padding;
    float spacing = 0.0f;
    Alignment childAlignment;

    // Called by the canvas's layout, before the children are laid out, with the
    // size of this object's rectangle.
    void Arrange(Vector2 ownSize) const;
};

}  // namespace Veltra
