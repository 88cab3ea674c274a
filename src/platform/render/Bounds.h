#pragma once
// An axis-aligned box: what a mesh or a renderer occupies, for culling and for
// framing a group of objects.

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace Veltra {

struct Bounds {
    Vector3 center = Vector3::Zero();
    // Full edge lengths, never negative for boxes made by the functions below.
    Vector3 size = Vector3::Zero();

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    constexpr Vector3 Extents() const { return size * 0.5f; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }
    void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }

    // Grows the box just enough to hold the point (or the other box).
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Edges count as inside.
    bool Contains(Vector3 point) const;

    // The smallest axis-aligned box around this box's eight corners after the
    // matrix (an affine one: rotation makes it larger than the object).
    Bounds Transformed(const Matrix4x4& matrix) const;

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Veltra
