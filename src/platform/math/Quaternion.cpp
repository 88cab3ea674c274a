#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Veltra {

namespace {

constexpr double DegToRad = 3.14159265358979323846 / 180.0;
constexpr double RadToDeg = 180.0 / 3.14159265358979323846;

// |sin pitch| above this is treated as gimbal lock: heading and roll turn about
// the same axis and only their sum (or difference) is defined.
constexpr double GimbalLockSine = 0.999999;
// Cosine of half the angle below which slerp falls back to a normalised lerp,
// where sin(angle) is too small to divide by.
constexpr double SlerpLinearThreshold = 0.9995;

double Length(Quaternion q) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    return std::sqrt(x * x + y * y + z * z + w * w);
}

Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Wraps into [0, 360) after the conversion to float, since a double a hair below
// 360 rounds to 360.0f.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

// The rotation whose columns are the given orthonormal right, up and forward axes.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const double m00 = right.x, m01 = up.x, m02 = forward.x;
    const double m10 = right.y, m11 = up.y, m12 = forward.y;
    const double m20 = right.z, m21 = up.z, m22 = forward.z;
    const double trace = m00 + m11 + m22;
    double x, y, z, w;
    // Divide by the largest of the four candidates to stay away from cancellation.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        w = 0.25 * s;
        x = (m21 - m12) / s;
        y = (m02 - m20) / s;
        z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        w = (m21 - m12) / s;
        x = 0.25 * s;
        y = (m01 + m10) / s;
        z = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        w = (m02 - m20) / s;
        x = (m01 + m10) / s;
        y = 0.25 * s;
        z = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        w = (m10 - m01) / s;
        x = (m02 + m20) / s;
        y = (m12 + m21) / s;
        z = 0.25 * s;
    }
    return Quaternion{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)}
        .Normalized();
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) return Identity();
    const double half = degrees * DegToRad * 0.5;
    const auto s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The product AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward), expanded.
    const double hx = xDegrees * DegToRad * 0.5;
    const double hy = yDegrees * DegToRad * 0.5;
    const double hz = zDegrees * DegToRad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 Quaternion::EulerAngles() const {
    const double length = Length(*this);
    if (!(length > 0.0)) return Vector3::Zero();
    const double qx = x / length, qy = y / length, qz = z / length, qw = w / length;
    // For R = Ry(y) Rx(x) Rz(z): R12 = -sin x, R02 / R22 = tan y, R10 / R11 = tan z.
    const double r12 = 2.0 * (qy * qz - qw * qx);
    const double sinPitch = std::clamp(-r12, -1.0, 1.0);
    const double pitch = std::asin(sinPitch);
    double heading = 0.0;
    double roll = 0.0;
    if (std::fabs(sinPitch) < GimbalLockSine) {
        const double r02 = 2.0 * (qx * qz + qw * qy);
        const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        const double r10 = 2.0 * (qx * qy + qw * qz);
        const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        heading = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    } else {
        // With roll 0, R00 = cos y and R20 = -sin y for either sign of the pitch.
        const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double r20 = 2.0 * (qx * qz - qw * qy);
        heading = std::atan2(-r20, r00);
    }
    return {WrapDegrees(pitch * RadToDeg), WrapDegrees(heading * RadToDeg), WrapDegrees(roll * RadToDeg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 unitForward = forward.Normalized();
    if (unitForward == Vector3::Zero()) return Identity();
    const Vector3 right = Vector3::Cross(up.Normalized(), unitForward);
    // Also catches a zero up, whose cross product is zero too.
    if (right.SqrMagnitude() < 1e-10f) return FromToRotation(Vector3::Forward(), unitForward);
    const Vector3 unitRight = right.Normalized();
    return FromBasis(unitRight, Vector3::Cross(unitForward, unitRight), unitForward);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    const float cosine = Vector3::Dot(a, b);
    if (cosine < -0.999999f) {
        // Any axis perpendicular to from is a shortest turn. Prefer the one nearest Up,
        // so turning a level direction around keeps the world's up where it was.
        Vector3 axis = Vector3::Up() - a * a.y;
        if (axis.SqrMagnitude() < 0.01f) axis = Vector3::Cross(a, Vector3::Right());
        axis = axis.Normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-way between identity and the double turn (cross, dot): the turn itself.
    const Vector3 cross = Vector3::Cross(a, b);
    return Quaternion{cross.x, cross.y, cross.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::Inverse() const {
    const float sqrLength = Dot(*this, *this);
    if (!(sqrLength > 0.0f)) return Identity();
    return {-x / sqrLength, -y / sqrLength, -z / sqrLength, w / sqrLength};
}

Quaternion Quaternion::Normalized() const {
    const double length = Length(*this);
    if (!(length > 0.0) || !std::isfinite(length)) return Identity();
    return {static_cast<float>(x / length), static_cast<float>(y / length), static_cast<float>(z / length),
            static_cast<float>(w / length)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The angle of the relative turn, from atan2 so small angles keep their precision.
    const Quaternion relative = a.Normalized().Inverse() * b.Normalized();
    const double vectorPart =
        std::sqrt(double{relative.x} * relative.x + double{relative.y} * relative.y + double{relative.z} * relative.z);
    const double half = std::atan2(vectorPart, std::fabs(double{relative.w}));
    return static_cast<float>(2.0 * half * RadToDeg);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    double cosine = Dot(a, b);
    // q and -q are the same rotation; pick the one on the shorter arc.
    if (cosine < 0.0) {
        b = Negated(b);
        cosine = -cosine;
    }
    double weightA = 1.0 - t;
    double weightB = t;
    if (cosine < SlerpLinearThreshold) {
        const double angle = std::acos(cosine);
        const double sine = std::sin(angle);
        weightA = std::sin((1.0 - t) * angle) / sine;
        weightB = std::sin(t * angle) / sine;
    }
    const auto mix = [&](float from, float to) { return static_cast<float>(weightA * from + weightB * to); };
    return Quaternion{mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.w, b.w)}.Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

bool Quaternion::ApproximatelyEqual(Quaternion a, Quaternion b, float maxDegrees) {
    const double lengths = Length(a) * Length(b);
    if (!(lengths > 0.0)) return Length(a) == Length(b);
    const double cosine =
        std::fabs((double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z + double{a.w} * b.w) / lengths);
    // The dot of two unit quaternions is the cosine of half the angle between the rotations.
    return cosine >= std::cos(maxDegrees * DegToRad * 0.5);
}

}  // namespace Veltra
