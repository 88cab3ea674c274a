#pragma once
// A 2D vector: positions and directions on the screen and in the side view.

#include <cmath>

#include "platform/math/Mathf.h"

namespace Veltra {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Shorter than this counts as zero when normalising: its direction is noise.
    static constexpr float NormalizeEpsilon = 1e-5f;

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // The zero vector for vectors too short to have a direction.
    Vector2 Normalized() const {
        const float magnitude = Magnitude();
        if (!(magnitude > NormalizeEpsilon)) return Zero();
        return {x / magnitude, y / magnitude};
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
    // t is clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {Mathf::Lerp(a.x, b.x, t), Mathf::Lerp(a.y, b.y, t)};
    }

    constexpr Vector2& operator+=(Vector2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    constexpr Vector2& operator*=(float scalar) {
        x *= scalar;
        y *= scalar;
        return *this;
    }
    constexpr Vector2& operator/=(float scalar) {
        x /= scalar;
        y /= scalar;
        return *this;
    }

    // Exact, component by component: use Distance for "close enough".
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return a += b; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return a -= b; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float scalar) { return v *= scalar; }
constexpr Vector2 operator*(float scalar, Vector2 v) { return v *= scalar; }
constexpr Vector2 operator/(Vector2 v, float scalar) { return v /= scalar; }

}  // namespace Veltra
