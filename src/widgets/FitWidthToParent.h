#pragma once
// Narrows an element of a fixed width, centred on its parent, so that it leaves `margin`
// free on each side of the parent, and never widens it past its authored width; its height
// and scale stay. For a bar between two corner buttons: compact on a wide screen, and still
// clear of the buttons across a phone held upright.

#include "platform/core/Component.h"

namespace Ferrox {

class FitWidthToParent final : public Veltra::Component {
public:
    // Authored, in canvas units: the widest the element gets, and the room kept on each side.
    float width = 100.0f;
    float margin = 0.0f;
    // The narrowest it gets, when even that leaves less than the margin.
    float minWidth = 40.0f;

    // Follows the parent's last layout, so a turned phone shows the new fit a frame later.
    void LateUpdate() override;
};

}  // namespace Ferrox
