#pragma once

#include "platform/input/TouchPhase.h"
#include "platform/math/Vector2.h"

namespace Veltra {

// One finger on the screen, as the current frame sees it. Positions are in screen
// pixels with the origin at the bottom left and y pointing up.
struct Touch {
    // Stays the same while the finger is down; may be reused by a later finger.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f, 0.0f};
    // Movement since the frame before; zero in the frame the touch began.
    Vector2 deltaPosition{0.0f, 0.0f};

    bool operator==(const Touch&) const = default;
};

}  // namespace Veltra
