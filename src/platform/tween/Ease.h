#pragma once
// How a tween's progress is shaped on its way from start to end.

namespace Veltra {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    // Overshoots the end a little and settles back onto it.
    OutBack,
    InOutSine,
};

// Every tween starts with this: quick off the mark and settling gently, which
// suits most things that move on screen.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress for the linear progress t: exactly 0 at t <= 0 (and NaN),
// exactly 1 at t >= 1, and in between whatever the curve says (OutBack goes past 1).
float EaseProgress(Ease ease, float t);

}  // namespace Veltra
