#pragma once
// A picture in the interface atlas: where it lies (uv), its size in pixels, and the
// borders that a nine-slice draw keeps unstretched (left, bottom, right, top, in the
// sprite's pixels). An empty sprite draws as a solid colour.

#include <memory>

#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

namespace Veltra {

struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    friend constexpr bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

struct Sprite {
    Rect uv;
    Vector2 pixelSize{0.0f, 0.0f};
    SpriteBorder border;

    bool Empty() const { return !(pixelSize.x > 0.0f && pixelSize.y > 0.0f); }
    friend constexpr bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace Veltra
