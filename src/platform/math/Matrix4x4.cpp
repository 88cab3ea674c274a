/*
 * Builds rotation, placement and camera matrices, and computes determinants, inverses and
 * products. Rotate and TRS share one path that writes the rotated axes as columns, while LookAt
 * writes them as rows because it needs the inverse. Determinant and Inverse both start from the
 * same set of 2x2 minors, so they work from the same double-precision determinant.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/math/Mathf.h"
#include "platform/system/Log.h"

namespace Veltra {

namespace {

// Columns right, up, forward as the top-left 3x3 of an otherwise identity matrix.
Matrix4x4 FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    Matrix4x4 result = Matrix4x4::Identity();
    const Vector3 axes[3] = {right, up, forward};
    for (int col = 0; col < 3; ++col) {
        result(0, col) = axes[col].x;
        result(1, col) = axes[col].y;
        result(2, col) = axes[col].z;
    }
    return result;
}

// The 2x2 determinants of the top two rows and of the bottom two rows, from
// which the determinant and the adjugate both follow (Laplace expansion along
// the top two rows). Kept in double: the sums cancel heavily for near-singular input.
struct Minors {
    explicit Minors(const Matrix4x4& a) {
        // The determinant of columns colA and colB in the two rows starting at `row`. One factor
        // of each product is widened first, so the multiplication itself is done in double.
        const auto pair = [&a](int row, int colA, int colB) {
            return double{a(row, colA)} * a(row + 1, colB) - double{a(row + 1, colA)} * a(row, colB);
        };
        top[0] = pair(0, 0, 1);
        top[1] = pair(0, 0, 2);
        top[2] = pair(0, 0, 3);
        top[3] = pair(0, 1, 2);
        top[4] = pair(0, 1, 3);
        top[5] = pair(0, 2, 3);
        bottom[0] = pair(2, 0, 1);
        bottom[1] = pair(2, 0, 2);
        bottom[2] = pair(2, 0, 3);
        bottom[3] = pair(2, 1, 2);
        bottom[4] = pair(2, 1, 3);
        bottom[5] = pair(2, 2, 3);
        // Each top pair of columns meets the bottom pair made of the other two: top[1] (columns 0,
        // 2) goes with bottom[4] (columns 1, 3). The sign is that of the column permutation.
        determinant = top[0] * bottom[5] - top[1] * bottom[4] + top[2] * bottom[3] + top[3] * bottom[2] -
                      top[4] * bottom[1] + top[5] * bottom[0];
    }

    double top[6];
    double bottom[6];
    double determinant;
};

}  // namespace

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    // The formula below gives a pure rotation only for a unit quaternion; another length would
    // bring scale or shear into the axes.
    const Quaternion q = rotation.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each braced triple is a column: where that axis ends up. For 90 degrees about Z, zz and wz
    // are both 0.5, so right becomes (0, 1, 0) and up becomes (-1, 0, 0).
    return FromAxes({1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)},
                    {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)},
                    {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)});
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result = Rotate(rotation);
    const float factors[3] = {scale.x, scale.y, scale.z};
    for (int col = 0; col < 3; ++col) {
        // Scaling whole columns equals multiplying by the scale matrix on the right, which is why
        // scale acts before rotation. The bottom row is skipped because it is zero in these three
        // columns.
        for (int row = 0; row < 3; ++row) result(row, col) *= factors[col];
    }
    result.m[12] = position.x;
    result.m[13] = position.y;
    result.m[14] = position.z;
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    // Written as conditions that must hold, so a NaN in any argument fails a comparison and counts
    // as invalid. An infinite near plane fails too, since no far plane exceeds it.
    const bool valid = fovYDegrees > 0.0f && fovYDegrees < 180.0f && aspect > 0.0f && std::isfinite(aspect) &&
                       nearPlane > 0.0f && farPlane > nearPlane && std::isfinite(farPlane);
    if (!valid) {
        Log::Warning(
            fmt::format("Matrix4x4: Perspective needs 0 < fov < 180, aspect > 0 and 0 < near < far "
                        "(got fov {}, aspect {}, near {}, far {}); using the identity.",
                        fovYDegrees, aspect, nearPlane, farPlane));
        return Identity();
    }
    const float focal = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    // Negative for valid planes. With near 1 and far 3 it is -2, so the depth row holds -2 and -3:
    // z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    const float depth = nearPlane - farPlane;
    Matrix4x4 result;
    result(0, 0) = focal / aspect;
    result(1, 1) = focal;
    result(2, 2) = (farPlane + nearPlane) / depth;
    result(2, 3) = 2.0f * farPlane * nearPlane / depth;
    // Makes the resulting w equal to -z, which is positive in front of the camera; the divide by
    // it shrinks distant things. Element (3, 3) has to stay zero for this.
    result(3, 2) = -1.0f;
    return result;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    const Quaternion rotation = Quaternion::LookRotation(target - eye, up);
    // The inverse of the camera's placement has the camera's axes as rows; the
    // forward row is negated because OpenGL's camera looks down -Z.
    const Vector3 rows[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), -(rotation * Vector3::Forward())};
    Matrix4x4 result = Identity();
    for (int row = 0; row < 3; ++row) {
        result(row, 0) = rows[row].x;
        result(row, 1) = rows[row].y;
        result(row, 2) = rows[row].z;
        // Cancels the eye's own coordinate along this axis, so the eye itself maps to the origin.
        result(row, 3) = -Vector3::Dot(rows[row], eye);
    }
    return result;
}

float Matrix4x4::Determinant() const { return static_cast<float>(Minors(*this).determinant); }

Matrix4x4 Matrix4x4::Inverse() const {
    const Minors minors(*this);
    const double det = minors.determinant;
    // Tested in double, before any narrowing: a uniform scale of 1e-16 has a determinant near
    // 1e-48, which Determinant() returns as 0 in float, yet it is still inverted here.
    if (det == 0.0 || !std::isfinite(det)) return Zero();
    const Matrix4x4& a = *this;
    const double* s = minors.top;
    const double* c = minors.bottom;
    // The transposed cofactors. The first two columns combine rows 0 and 1 with the bottom minors,
    // the last two combine rows 2 and 3 with the top minors. Entry [0][0], for example, leaves out
    // row 0 and column 0 and expands the remaining 3x3 along row 1, using c[5], c[4] and c[3].
    const double adjugate[4][4] = {
        {a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3], -a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3],
         a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3], -a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]},
        {-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1], a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1],
         -a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1], a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]},
        {a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0], -a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0],
         a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0], -a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]},
        {-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0], a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0],
         -a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0], a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]},
    };
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Divides in double and narrows once at the end, so each element is rounded to float a
            // single time.
            result(row, col) = static_cast<float>(adjugate[row][col] / det);
        }
    }
    return result;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int col = 0; col < 4; ++col) {
        // Column col of the product is a applied to column col of b, the same arithmetic as
        // transforming a vector.
        const Vector4 column = a.Multiply(b.GetColumn(col));
        result(0, col) = column.x;
        result(1, col) = column.y;
        result(2, col) = column.z;
        result(3, col) = column.w;
    }
    return result;
}

}  // namespace Veltra
