#pragma once
// Narrows an element of a fixed width, centred on its parent, so that it leaves `margin`
// free on each side of the parent, and never widens it past its authored width; its height
// and scale stay. For a bar between two corner buttons: compact on a wide screen, and still
// clear of the buttons across a phone held upright. Where even that leaves it narrower than
// dropWidth, it moves down by dropBy instead, under the buttons, and spans the parent less
// dropMargin on each side (still no wider than its width).

#include "platform/core/Component.h"

namespace Ferrox {

class FitWidthToParent final : public Veltra::Component {
public:
    // Authored, in canvas units: the widest the element gets, and the room kept on each side.
    float width = 100.0f;
    float margin = 0.0f;
    // Below this width between the margins it moves down; 0 never.
    float dropWidth = 0.0f;
    float dropBy = 0.0f;
    float dropMargin = 0.0f;

    // Follows the parent's last layout, so a turned phone shows the new fit a frame later.
    void LateUpdate() override;

private:
    // The authored position, which a drop moves from.
    bool placed_ = false;
    float authoredY_ = 0.0f;
};

}  // namespace Ferrox
