#pragma once
// A 4x4 float matrix for transforms and cameras.
//
// Storage is column-major (OpenGL order), so m can be handed to the GPU as it
// is: element (row, col) lives at m[col * 4 + row], and the translation of an
// affine matrix is m[12], m[13], m[14]. Vectors are columns: M * v, and A * B
// applies B first.
//
// Cameras: our world is left-handed with +Z forward, while OpenGL's eye space
// looks down -Z. LookAt does the flip: it maps the world into OpenGL eye space
// (right is +X, up is +Y, what the camera sees has negative Z). Perspective is
// then the ordinary OpenGL projection for that eye space, giving clip space with
// depth -1 at the near plane and +1 at the far plane after the divide.

#include <cassert>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace Veltra {

struct Matrix4x4 {
    // Zero by default, like any plain value; use Identity() for "no transform".
    float m[16] = {};

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        Matrix4x4 result;
        result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1.0f;
        return result;
    }
    static constexpr Matrix4x4 Translate(Vector3 offset) {
        Matrix4x4 result = Identity();
        result.m[12] = offset.x;
        result.m[13] = offset.y;
        result.m[14] = offset.z;
        return result;
    }
    static constexpr Matrix4x4 Scale(Vector3 scale) {
        Matrix4x4 result;
        result.m[0] = scale.x;
        result.m[5] = scale.y;
        result.m[10] = scale.z;
        result.m[15] = 1.0f;
        return result;
    }
    static Matrix4x4 Rotate(Quaternion rotation);
    // Translate(position) * Rotate(rotation) * Scale(scale): scale, then rotate, then move.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    // OpenGL perspective projection (see the top of this file); fovYDegrees is the
    // full vertical field of view. Needs 0 < fovYDegrees < 180, aspect > 0 and
    // 0 < nearPlane < farPlane; other values log a warning and give the identity.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // The world-to-camera matrix of a camera at eye looking at target, its up as
    // close to up as possible (as Quaternion::LookRotation chooses it), including
    // the flip into OpenGL eye space. An eye on the target looks along +Z.
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::Up());

    constexpr float& operator()(int row, int col) {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4 && "Matrix4x4: row and col are 0..3");
        return m[col * 4 + row];
    }
    constexpr float operator()(int row, int col) const {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4 && "Matrix4x4: row and col are 0..3");
        return m[col * 4 + row];
    }
    constexpr Vector4 GetColumn(int col) const {
        return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
    }
    constexpr Vector4 GetRow(int row) const {
        return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
    }

    float Determinant() const;
    // The general inverse. A singular matrix (determinant exactly zero, or not
    // finite) has none and gives the zero matrix, which callers can test for
    // with == Zero(); nearly singular matrices give large but honest results.
    Matrix4x4 Inverse() const;
    constexpr Matrix4x4 Transpose() const {
        Matrix4x4 result;
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) result(col, row) = (*this)(row, col);
        }
        return result;
    }

    // The full product with w = 1, divided by the resulting w (a projection's
    // perspective divide). When that w is 0 the undivided x, y, z are returned.
    constexpr Vector3 MultiplyPoint(Vector3 point) const {
        const Vector4 result = Multiply(Vector4::FromVector3(point, 1.0f));
        if (result.w == 0.0f) return static_cast<Vector3>(result);
        return static_cast<Vector3>(result) / result.w;
    }
    // For affine matrices: the top three rows only, no divide. Cheaper than MultiplyPoint.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return static_cast<Vector3>(Multiply(Vector4::FromVector3(point, 1.0f)));
    }
    // A direction: the upper 3x3 only, translation ignored.
    constexpr Vector3 MultiplyVector(Vector3 vector) const {
        return static_cast<Vector3>(Multiply(Vector4::FromVector3(vector, 0.0f)));
    }
    constexpr Vector4 Multiply(Vector4 v) const {
        return GetColumn(0) * v.x + GetColumn(1) * v.y + GetColumn(2) * v.z + GetColumn(3) * v.w;
    }

    // Exact, element by element.
    friend constexpr bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

// Applies b first, then a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
constexpr Vector4 operator*(const Matrix4x4& matrix, Vector4 v) { return matrix.Multiply(v); }

}  // namespace Veltra
