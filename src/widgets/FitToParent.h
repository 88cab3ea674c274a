#pragma once
// Shrinks an element of a fixed size so that it fits inside its parent, less a margin on
// each side, keeping its proportions; it never grows it. For a row of buttons authored for
// a landscape screen that must still fit across a phone held upright.

#include "platform/core/Component.h"

namespace Ferrox {

class FitToParent final : public Veltra::Component {
public:
    // Authored, in canvas units.
    float margin = 12.0f;

    // Follows the parent's last layout, so a turned phone shows the new fit a frame later.
    void LateUpdate() override;
};

}  // namespace Ferrox
