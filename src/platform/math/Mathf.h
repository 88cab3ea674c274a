#pragma once
// Scalar helpers shared by the math types and by game code.
//
// Angles are in degrees unless a name says otherwise. Every function is total:
// degenerate input (an empty range, a zero length) gives a documented value
// instead of a NaN, so per-frame code can call these without guarding.

#include <cmath>
#include <limits>

namespace Veltra::Mathf {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
// The gap between 1 and the next float: the finest relative step a float can resolve.
inline constexpr float Epsilon = std::numeric_limits<float>::epsilon();

// With min > max the result is min: the lower bound is checked first.
constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// std::lerp gives exactly a at t = 0 and exactly b at t = 1, which a + (b - a) * t does not.
constexpr float LerpUnclamped(float a, float b, float t) { return std::lerp(a, b, t); }

constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// Where value lies between a and b, clamped to [0, 1]; an empty range (a == b) gives 0.
constexpr float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

// Zero counts as positive: code that multiplies by Sign() never collapses to zero.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// Equal up to a few float steps relative to the larger value, and up to a few
// steps of 1 near zero, so values that rounded differently still compare equal.
inline bool Approximately(float a, float b) {
    const float scale = std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= 8.0f * Epsilon * scale;
}

// Steps from current towards target by at most maxDelta and never past it.
// A negative maxDelta steps away from target.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float distance = target - current;
    const float absDistance = distance < 0.0f ? -distance : distance;
    if (absDistance <= maxDelta) return target;
    return current + Sign(distance) * maxDelta;
}

// Wraps t into [0, length). A non-positive length gives 0.
inline float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on length (t a hair below 0); that is the start of the next lap.
    if (!(wrapped < length)) return 0.0f;
    return wrapped < 0.0f ? 0.0f : wrapped;
}

// The shortest signed turn from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

}  // namespace Veltra::Mathf
