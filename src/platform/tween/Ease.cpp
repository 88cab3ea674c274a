#include "platform/tween/Ease.h"

#include <tweeny/easing.h>

namespace Veltra {

float EaseProgress(Ease ease, float t) {
    // The curves land near, not exactly on, their ends; pinning them keeps a
    // finished tween exactly where it was sent.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    using Curves = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return Curves::linear.run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return Curves::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return Curves::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return Curves::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return Curves::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return Curves::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return Curves::sinusoidalInOut.run(t, 0.0f, 1.0f);
    }
    // A value cast from outside the enumeration: move evenly rather than not at all.
    return t;
}

}  // namespace Veltra
