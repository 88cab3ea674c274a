/*
 * Componentwise float arithmetic on four numbers, with w treated exactly like x, y and z. The free
 * operators take their left operand by value and run the compound assignment on that copy, so the
 * caller's vector is untouched and each rule lives in one place. Nothing here renormalises w, so
 * its meaning follows from the sums done on it.
 */
#pragma once
// A four-component vector: homogeneous points for matrices, and colours as plain numbers.

#include "platform/math/Vector3.h"

namespace Veltra {

// Default w is 0, so a value-initialised vector is a direction in the FromVector3 sense, not the
// point at the origin.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // w = 1 for a point, w = 0 for a direction.
    static constexpr Vector4 FromVector3(Vector3 v, float wValue) { return {v.x, v.y, v.z, wValue}; }
    // Drops w without dividing by it.
    explicit constexpr operator Vector3() const { return {x, y, z}; }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    constexpr Vector4& operator+=(Vector4 other) {
        x += other.x;
        y += other.y;
        z += other.z;
        w += other.w;
        return *this;
    }
    // Subtracting two points cancels w: (3, 2, 1, 1) - (1, 1, 1, 1) is (2, 1, 0, 0), a direction.
    constexpr Vector4& operator-=(Vector4 other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        w -= other.w;
        return *this;
    }
    // Scales w too, so doubling a point gives w = 2, and converting that to Vector3 keeps the
    // doubled x, y and z.
    constexpr Vector4& operator*=(float scalar) {
        x *= scalar;
        y *= scalar;
        z *= scalar;
        w *= scalar;
        return *this;
    }
    constexpr Vector4& operator/=(float scalar) {
        x /= scalar;
        y /= scalar;
        z /= scalar;
        w /= scalar;
        return *this;
    }

    // Exact, component by component.
    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return a += b; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return a -= b; }
constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(Vector4 v, float scalar) { return v *= scalar; }
constexpr Vector4 operator*(float scalar, Vector4 v) { return v *= scalar; }
constexpr Vector4 operator/(Vector4 v, float scalar) { return v /= scalar; }

}  // namespace Veltra
