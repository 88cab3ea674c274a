#pragma once
// What game code may know about the screen without knowing whether there is a
// window: its size in pixels, the mouse wheel, and the performance overlay switch.
//
// The windowed loop writes these every frame. Headless runs keep the default
// size, so camera maths (aspect, screen points) works the same without a window.

#include "platform/math/Vector2.h"

namespace Veltra {

class Screen {
public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    Screen() = delete;

    // The drawable size in pixels, never below 1 x 1.
    static int Width() { return width_; }
    static int Height() { return height_; }
    static float Aspect() { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Sizes below 1 count as 1: a minimised window reports 0 x 0.
    static void SetSize(int width, int height);

    // How far the mouse wheel turned this frame (y positive away from the player).
    // The wheel is no finger, so it is not part of Input's touches.
    static Vector2 WheelDelta() { return wheelDelta_; }
    static void SetWheelDelta(Vector2 delta) { wheelDelta_ = delta; }

    // The frame rate, frame-time, draw-call and memory panel of windowed runs
    // (F3 toggles it too). Hidden by default; headless runs have none to show.
    static bool PerformanceOverlayVisible() { return overlayVisible_; }
    static void SetPerformanceOverlayVisible(bool visible) { overlayVisible_ = visible; }

    // Back to the defaults, for tests and for a new run.
    static void Reset();

private:
    static inline int width_ = DefaultWidth;
    static inline int height_ = DefaultHeight;
    static inline Vector2 wheelDelta_{0.0f, 0.0f};
    static inline bool overlayVisible_ = false;
};

}  // namespace Veltra
