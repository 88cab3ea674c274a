/*
 * Lets failed math assertions print readable values and lets tests compare results within a
 * tolerance. GoogleTest finds the PrintTo overloads by argument-dependent lookup, so they must
 * stay in Veltra beside the types they print. The matchers stream the measured error to
 * result_listener before deciding, so a failure says how far off the value was.
 */
#pragma once
// Printers and tolerance matchers for the math types, shared by the math tests.

#include <cmath>
#include <ostream>

#include <gmock/gmock.h>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace Veltra {

inline void PrintTo(const Vector2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vector4& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* out) {
    *out << "Quaternion(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// int{} makes the channels print as numbers; a byte-sized channel streamed directly would come out
// as a character.
inline void PrintTo(const Color32& c, std::ostream* out) {
    *out << "Color32(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}
inline void PrintTo(const Matrix4x4& matrix, std::ostream* out) {
    *out << "\n";
    // Reads through (row, col), so the output shows rows even though m[] is stored by columns.
    for (int row = 0; row < 4; ++row) {
        *out << "  [" << matrix(row, 0) << ", " << matrix(row, 1) << ", " << matrix(row, 2) << ", " << matrix(row, 3)
             << "]\n";
    }
}

}  // namespace Veltra

namespace Veltra::Testing {

MATCHER_P2(IsNearVector, expected, tolerance, "") {
    const float distance = Vector3::Distance(arg, expected);
    *result_listener << "which is " << distance << " away";
    // The limit is inclusive, and a NaN distance fails because the comparison is then false.
    return distance <= tolerance;
}

MATCHER_P2(IsNearVector2, expected, tolerance, "") {
    const float distance = Vector2::Distance(arg, expected);
    *result_listener << "which is " << distance << " away";
    return distance <= tolerance;
}

// The same rotation (q or -q) to within maxDegrees.
MATCHER_P2(IsSameRotation, expected, maxDegrees, "") {
    *result_listener << "which differs by " << Quaternion::Angle(arg, expected) << " degrees";
    return Quaternion::ApproximatelyEqual(arg, expected, maxDegrees);
}

// Judges by the largest single element difference, not a sum, so many tiny errors do not add up to
// a failure.
MATCHER_P2(IsNearMatrix, expected, tolerance, "") {
    float worst = 0.0f;
    for (int i = 0; i < 16; ++i) worst = std::fmax(worst, std::fabs(arg.m[i] - expected.m[i]));
    *result_listener << "whose largest element difference is " << worst;
    return worst <= tolerance;
}

}  // namespace Veltra::Testing
