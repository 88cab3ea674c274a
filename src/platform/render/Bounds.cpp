#include "platform/render/Bounds.h"

#include <algorithm>
#include <cmath>

namespace Veltra {

namespace {

Vector3 ComponentMin(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 ComponentMax(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

}  // namespace

void Bounds::Encapsulate(Vector3 point) { SetMinMax(ComponentMin(Min(), point), ComponentMax(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(ComponentMin(Min(), other.Min()), ComponentMax(Max(), other.Max()));
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    // The centre moves as a point; each half-edge as a vector, and the new half-size on
    // an axis is the sum of their absolute contributions: the same box as the eight
    // corners would give, without visiting them.
    const Vector3 newCenter = matrix.MultiplyPoint3x4(center);
    const Vector3 extents = Extents();
    const auto reach = [&](int row) {
        return std::abs(matrix(row, 0)) * extents.x + std::abs(matrix(row, 1)) * extents.y +
               std::abs(matrix(row, 2)) * extents.z;
    };
    return {newCenter, Vector3{reach(0), reach(1), reach(2)} * 2.0f};
}

}  // namespace Veltra
