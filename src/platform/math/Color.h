#pragma once
// A linear RGBA colour with float channels, nominally 0..1.
//
// Arithmetic does not clamp (tints and sums may leave the range on purpose);
// the conversions to bytes and to hex text do.

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color32.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector4.h"

namespace Veltra {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // All four channels; t is clamped to [0, 1].
    static constexpr Color Lerp(Color from, Color to, float t) {
        const float s = Mathf::Clamp01(t);
        return {Mathf::LerpUnclamped(from.r, to.r, s), Mathf::LerpUnclamped(from.g, to.g, s),
                Mathf::LerpUnclamped(from.b, to.b, s), Mathf::LerpUnclamped(from.a, to.a, s)};
    }

    // Each channel clamped to 0..1 and rounded to the nearest of 0..255; NaN counts as 0.
    Color32 ToColor32() const;
    static constexpr Color FromColor32(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

    // Uppercase "RRGGBBAA" of the byte form, e.g. "FF0000FF" for Red().
    std::string ToHexRGBA() const;
    // "RRGGBB" (opaque) or "RRGGBBAA", either case, optionally after one '#'.
    // Anything else, such as the three-digit short form, gives no colour.
    static std::optional<Color> FromHex(std::string_view text);

    static constexpr Color FromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    constexpr Color& operator+=(Color other) {
        r += other.r;
        g += other.g;
        b += other.b;
        a += other.a;
        return *this;
    }
    constexpr Color& operator-=(Color other) {
        r -= other.r;
        g -= other.g;
        b -= other.b;
        a -= other.a;
        return *this;
    }
    // Channel by channel: a tint.
    constexpr Color& operator*=(Color other) {
        r *= other.r;
        g *= other.g;
        b *= other.b;
        a *= other.a;
        return *this;
    }
    constexpr Color& operator*=(float scalar) {
        r *= scalar;
        g *= scalar;
        b *= scalar;
        a *= scalar;
        return *this;
    }
    constexpr Color& operator/=(float scalar) {
        r /= scalar;
        g /= scalar;
        b /= scalar;
        a /= scalar;
        return *this;
    }

    // Exact, channel by channel.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color operator+(Color x, Color y) { return x += y; }
constexpr Color operator-(Color x, Color y) { return x -= y; }
constexpr Color operator*(Color x, Color y) { return x *= y; }
constexpr Color operator*(Color c, float scalar) { return c *= scalar; }
constexpr Color operator*(float scalar, Color c) { return c *= scalar; }
constexpr Color operator/(Color c, float scalar) { return c /= scalar; }

}  // namespace Veltra
