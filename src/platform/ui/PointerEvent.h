#pragma once
// What an on-screen control hears of one finger (the mouse is finger 0).

#include "platform/math/Vector2.h"

namespace Veltra {

struct PointerEvent {
    int fingerId = 0;
    // Screen pixels, origin lower left, y up.
    Vector2 position{0.0f, 0.0f};
    // Pixels moved since this finger's previous event; zero when it goes down.
    Vector2 delta{0.0f, 0.0f};
};

}  // namespace Veltra
