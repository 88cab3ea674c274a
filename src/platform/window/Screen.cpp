/*
 * Writes the shared screen state, raising each size to at least 1 so that the aspect never divides
 * by zero.
 */
#include "platform/window/Screen.h"

#include <algorithm>

namespace Veltra {

void Screen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void Screen::Reset() {
    width_ = DefaultWidth;
    height_ = DefaultHeight;
    wheelDelta_ = Vector2{0.0f, 0.0f};
    overlayVisible_ = false;
}

}  // namespace Veltra
