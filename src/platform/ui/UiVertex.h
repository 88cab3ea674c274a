#pragma once
// One corner of an on-screen triangle: screen pixels, atlas coordinates, colour.

#include "platform/math/Color32.h"
#include "platform/math/Vector2.h"

namespace Veltra {

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color32 color;
};

}  // namespace Veltra
