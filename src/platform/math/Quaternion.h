#pragma once
// A rotation as a unit quaternion.
//
// Standard quaternion maths: the Hamilton product, and a vector is rotated as
// q v q*. A positive angle about an axis turns by the right-hand rule taken in
// our X right, Y up, Z forward axes, which gives:
//   AngleAxis(90, Up)      * Forward == Right
//   AngleAxis(90, Right)   * Up      == Forward
//   AngleAxis(90, Forward) * Right   == Up
// a * b applies b first, then a.
//
// Euler angles (x, y, z) in degrees turn about Z first, then X, then Y:
//   Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward)
// so x is pitch, y is heading and z is roll.

#include "platform/math/Vector3.h"

namespace Veltra {

struct Quaternion {
    // The default value is the identity rotation, not the zero quaternion, so a
    // value-initialised rotation field is usable as it stands.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // The tolerance of ==: rotations closer than this many degrees compare equal.
    static constexpr float EqualityToleranceDegrees = 0.1f;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // A zero axis gives the identity. The axis need not be unit length.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees);
    // The rotation whose +Z points along forward and whose +Y is as close to up
    // as possible. A zero forward gives the identity; a forward parallel to up
    // (or a zero up) gives the smallest turn that takes +Z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // The smallest rotation taking the direction of from to the direction of to.
    // Opposite directions turn 180 degrees about an axis perpendicular to from
    // (Up when from is horizontal); a zero vector gives the identity.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles())
    // is this rotation. At gimbal lock (x = 90 or 270) all roll is folded into y and z is 0.
    Vector3 EulerAngles() const;
    Quaternion Inverse() const;
    // The zero quaternion normalises to the identity.
    Quaternion Normalized() const;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees, [0, 180], of the turn that takes a to b.
    static float Angle(Quaternion a, Quaternion b);
    // Along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegrees, never past it; a negative step turns away.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    // True when a and b turn vectors alike to within maxDegrees. q and -q are the
    // same rotation, so they compare equal; the inputs need not be unit length.
    static bool ApproximatelyEqual(Quaternion a, Quaternion b, float maxDegrees = EqualityToleranceDegrees);

    // Not exact: ApproximatelyEqual with the default tolerance, that is, the
    // normalised dot product within a hair of +1 or -1. Not transitive.
    friend bool operator==(Quaternion a, Quaternion b) { return ApproximatelyEqual(a, b); }
};

// The Hamilton product: applies b, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by q (q v q*, expanded); q is expected to be unit length.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 twice = Vector3::Cross(axis, v) * 2.0f;
    return v + twice * q.w + Vector3::Cross(axis, twice);
}

}  // namespace Veltra
