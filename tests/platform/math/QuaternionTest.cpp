/*
 * Fixes the rotation conventions the rest of the math relies on, then tests what is built on them.
 * AngleAxis comes first because the later tests use it to state their expected rotations. Euler,
 * LookRotation, Slerp and FromToRotation run from tables that include their degenerate inputs:
 * vertical pitch, parallel or zero vectors, nearly equal rotations and opposite directions. Since
 * q and -q are the same rotation, results are judged by the angle between rotations or by where
 * they send a vector, not by raw components.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MathMatchers.h"

namespace Veltra {
namespace {

using Testing::IsNearVector;
using Testing::IsSameRotation;

// A distance between vectors, whereas the rotation tolerance below is an angle in degrees.
constexpr float VectorTolerance = 1e-5f;
constexpr float RotationToleranceDegrees = 1e-3f;

// Gives the other quaternion for the same rotation, to check that the sign makes no difference.
Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// ---- Axis conventions -------------------------------------------------------

struct TurnCase {
    float degrees;
    Vector3 axis;
    Vector3 input;
    Vector3 expected;
};

class QuaternionConventionTest : public testing::TestWithParam<TurnCase> {};

// A positive turn about Y takes forward to right, about X it takes up to forward, and about Z
// right to up. Changing one of these signs would turn Euler angles and matrices the other way too.
TEST_P(QuaternionConventionTest, AngleAxisTurnsByTheRightHandRuleInOurAxes) {
    const TurnCase& c = GetParam();
    EXPECT_THAT(Quaternion::AngleAxis(c.degrees, c.axis) * c.input, IsNearVector(c.expected, VectorTolerance));
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionConventionTest,
                         testing::Values(TurnCase{90.0f, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}},
                                         TurnCase{90.0f, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
                                         TurnCase{90.0f, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
                                         // A negative angle, and an axis that is not unit length.
                                         TurnCase{-90.0f, {0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}},
                                         TurnCase{
                                             180.0f, {1.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {0.0f, -2.0f, 0.0f}}));

// (a * b) * v equals a * (b * v), the same order as for matrices. Two quarter turns about
// different axes give different results when swapped, so this test catches a reversed product.
TEST(QuaternionTest, ProductAppliesTheRightOperandFirst) {
    const Quaternion yaw = Quaternion::AngleAxis(90.0f, Vector3::Up());
    const Quaternion pitch = Quaternion::AngleAxis(90.0f, Vector3::Right());
    // Pitch first takes Forward to Down, which yaw leaves alone.
    EXPECT_THAT((yaw * pitch) * Vector3::Forward(), IsNearVector(Vector3::Down(), VectorTolerance));
    // Yaw first takes Forward to Right, which pitch leaves alone.
    EXPECT_THAT((pitch * yaw) * Vector3::Forward(), IsNearVector(Vector3::Right(), VectorTolerance));
}

TEST(QuaternionTest, ZeroAxisGivesIdentity) {
    // A zero axis has no direction to normalise, so the 45 degrees are ignored.
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::Zero()), Quaternion::Identity());
    // The default is the identity and not four zeros, so a default-constructed rotation is usable
    // at once.
    EXPECT_EQ(Quaternion{}, Quaternion::Identity());
}

// ---- Euler angles -----------------------------------------------------------

struct EulerCase {
    Vector3 input;
    // The same rotation as EulerAngles() reports it: each angle in [0, 360),
    // pitch in [0, 90] or [270, 360).
    Vector3 canonical;
};

class QuaternionEulerTest : public testing::TestWithParam<EulerCase> {};

// x is pitch, y is heading and z is roll, in degrees. The product is read from right to left, so
// roll about Z acts first and heading about Y last.
TEST_P(QuaternionEulerTest, TurnsRollThenPitchThenHeading) {
    const Vector3 e = GetParam().input;
    const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                                Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                Quaternion::AngleAxis(e.z, Vector3::Forward());
    EXPECT_THAT(Quaternion::Euler(e), IsSameRotation(expected, RotationToleranceDegrees));
    EXPECT_THAT(Quaternion::Euler(e.x, e.y, e.z), IsSameRotation(expected, RotationToleranceDegrees));
}

TEST_P(QuaternionEulerTest, RoundTripsToTheCanonicalAngles) {
    const EulerCase& c = GetParam();
    // Many angle triples describe one rotation, so the numbers are compared with the canonical
    // triple first. Rebuilding the rotation from them then shows that they fit together as a set.
    const Vector3 angles = Quaternion::Euler(c.input).EulerAngles();
    EXPECT_NEAR(angles.x, c.canonical.x, 1e-3f);
    EXPECT_NEAR(angles.y, c.canonical.y, 1e-3f);
    EXPECT_NEAR(angles.z, c.canonical.z, 1e-3f);
    EXPECT_THAT(Quaternion::Euler(angles), IsSameRotation(Quaternion::Euler(c.input), RotationToleranceDegrees));
}

// Whole laps drop out: a heading of 725 becomes 725 - 720 = 5, and a roll of -365 becomes -365 +
// 720 = 355. A pitch of 95 is reported as 180 - 95 = 85, with heading and roll each turned by 180.
INSTANTIATE_TEST_SUITE_P(Cases, QuaternionEulerTest,
                         testing::Values(EulerCase{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                                         EulerCase{{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
                                         EulerCase{{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
                                         EulerCase{{45.0f, 200.0f, 300.0f}, {45.0f, 200.0f, 300.0f}},
                                         EulerCase{{300.0f, 90.0f, 180.0f}, {300.0f, 90.0f, 180.0f}},
                                         EulerCase{{89.0f, 10.0f, 20.0f}, {89.0f, 10.0f, 20.0f}},
                                         EulerCase{{-89.5f, 170.0f, 5.0f}, {270.5f, 170.0f, 5.0f}},
                                         EulerCase{{0.0f, 725.0f, -365.0f}, {0.0f, 5.0f, 355.0f}},
                                         // Pitch past vertical is the same as pitch short of it, facing the other way.
                                         EulerCase{{95.0f, 0.0f, 0.0f}, {85.0f, 180.0f, 180.0f}},
                                         EulerCase{{180.0f, 0.0f, 0.0f}, {0.0f, 180.0f, 180.0f}}));

class QuaternionGimbalLockTest : public testing::TestWithParam<Vector3> {};

// With pitch at 90 or -90, heading and roll turn about the same vertical axis and cannot be told
// apart, so the whole turn is reported as heading. For (90, 30, 40) that is 30 - 40 = -10, the
// same as 350; at pitch -90 the two add up instead, to 70.
TEST_P(QuaternionGimbalLockTest, StillGivesAnEquivalentRotationWithoutRoll) {
    const Quaternion q = Quaternion::Euler(GetParam());
    const Vector3 angles = q.EulerAngles();
    // Exactly zero, not merely near it: the roll is set, not computed.
    EXPECT_EQ(angles.z, 0.0f);
    EXPECT_THAT(Quaternion::Euler(angles), IsSameRotation(q, RotationToleranceDegrees));
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionGimbalLockTest,
                         testing::Values(Vector3{90.0f, 30.0f, 40.0f}, Vector3{-90.0f, 30.0f, 40.0f},
                                         Vector3{270.0f, 0.0f, 10.0f}, Vector3{90.0f, 0.0f, 0.0f},
                                         Vector3{90.0f, 350.0f, -170.0f}));

// Adding 360 to -1e-5 rounds to exactly 360 in float, where neighbouring values are about 3e-5
// apart. Wrapping by a plain addition would therefore leave the half-open range.
TEST(QuaternionTest, EulerAnglesStayBelow360ForTinyNegativeAngles) {
    const Vector3 angles = Quaternion::Euler(-1e-5f, -1e-5f, -1e-5f).EulerAngles();
    for (float angle : {angles.x, angles.y, angles.z}) {
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
}

// ---- LookRotation -----------------------------------------------------------

struct LookCase {
    Vector3 forward;
    Vector3 up;
    // Where up really ends up. The requested up is only a hint, since it has to give way to
    // forward.
    Vector3 expectedUp;
};

class QuaternionLookRotationTest : public testing::TestWithParam<LookCase> {};

// Forward must be met exactly, and up is then the nearest direction perpendicular to it. For
// forward (0, 1, 1) and up (0, 1, 0), removing the part of up along forward leaves (0, 0.5, -0.5),
// which normalises to (0, Half, -Half).
TEST_P(QuaternionLookRotationTest, PointsForwardAndKeepsUpAsCloseAsPossible) {
    const LookCase& c = GetParam();
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    // The input may have any length, but the rotated axis has length 1, so the input is normalised
    // for the comparison.
    EXPECT_THAT(q * Vector3::Forward(), IsNearVector(c.forward.Normalized(), VectorTolerance));
    EXPECT_THAT(q * Vector3::Up(), IsNearVector(c.expectedUp, VectorTolerance));
}

// The sine and cosine of 45 degrees, so (0, Half, Half) has length 1.
constexpr float Half = 0.70710678f;

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionLookRotationTest,
                         testing::Values(LookCase{Vector3::Forward(), Vector3::Up(), Vector3::Up()},
                                         LookCase{Vector3::Right(), Vector3::Up(), Vector3::Up()},
                                         LookCase{Vector3::Back(), Vector3::Up(), Vector3::Up()},
                                         LookCase{{0.0f, 0.0f, 5.0f}, {0.0f, 3.0f, 0.0f}, Vector3::Up()},
                                         // Looking up at 45 degrees tips the top of the view backwards.
                                         LookCase{{0.0f, 1.0f, 1.0f}, Vector3::Up(), {0.0f, Half, -Half}},
                                         // An up that is not perpendicular to forward is straightened.
                                         LookCase{Vector3::Right(), {0.0f, 1.0f, 1.0f}, {0.0f, Half, Half}},
                                         // Rolled: up given as Left while looking forward.
                                         LookCase{Vector3::Forward(), Vector3::Left(), Vector3::Left()},
                                         LookCase{Vector3::Down(), Vector3::Forward(), Vector3::Forward()}));

// Kept apart from the suite above because up says nothing about the roll here: its cross product
// with forward is zero, or too short to use as an axis.
class QuaternionLookAlongUpTest : public testing::TestWithParam<LookCase> {};

TEST_P(QuaternionLookAlongUpTest, ForwardParallelToUpStillGivesAValidRotation) {
    const LookCase& c = GetParam();
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    // A zero or NaN quaternion from normalising a zero cross product would fail here.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_THAT(q * Vector3::Forward(), IsNearVector(c.forward.Normalized(), VectorTolerance));
    // For forward = Up the smallest turn is -90 degrees about X, which carries Up to Back.
    EXPECT_THAT(q * Vector3::Up(), IsNearVector(c.expectedUp, VectorTolerance));
}

// The smallest turn from +Z to forward decides where up goes.
INSTANTIATE_TEST_SUITE_P(Cases, QuaternionLookAlongUpTest,
                         testing::Values(LookCase{Vector3::Up(), Vector3::Up(), Vector3::Back()},
                                         LookCase{Vector3::Down(), Vector3::Up(), Vector3::Forward()},
                                         LookCase{{0.0f, -2.0f, 0.0f}, {0.0f, 1e-7f, 0.0f}, Vector3::Forward()},
                                         LookCase{Vector3::Forward(), Vector3::Back(), Vector3::Up()},
                                         LookCase{Vector3::Right(), Vector3::Zero(), Vector3::Up()}));

// Without a direction to look in, the up argument has no effect either.
TEST(QuaternionTest, LookRotationOfZeroForwardIsIdentity) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero(), Vector3::Right()), Quaternion::Identity());
}

// ---- Interpolation ----------------------------------------------------------

struct SlerpCase {
    Quaternion a;
    Quaternion b;
    float t;
    Quaternion expected;
};

class QuaternionSlerpTest : public testing::TestWithParam<SlerpCase> {};

// The angle grows evenly with t: a quarter of the way from 10 to 70 degrees is 10 + 0.25 * 60 =
// 25. Interpolating the components and normalising would follow the same arc, but at an uneven
// speed.
TEST_P(QuaternionSlerpTest, FollowsTheShorterArcAtConstantSpeed) {
    const SlerpCase& c = GetParam();
    EXPECT_THAT(Quaternion::Slerp(c.a, c.b, c.t), IsSameRotation(c.expected, RotationToleranceDegrees));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuaternionSlerpTest,
    testing::Values(
        SlerpCase{Quaternion::Identity(), Quaternion::AngleAxis(90.0f, Vector3::Up()), 0.5f,
                  Quaternion::AngleAxis(45.0f, Vector3::Up())},
        SlerpCase{Quaternion::AngleAxis(10.0f, Vector3::Forward()), Quaternion::AngleAxis(70.0f, Vector3::Forward()),
                  0.25f, Quaternion::AngleAxis(25.0f, Vector3::Forward())},
        SlerpCase{Quaternion::Identity(), Quaternion::AngleAxis(180.0f, Vector3::Right()), 0.5f,
                  Quaternion::AngleAxis(90.0f, Vector3::Right())},
        // The same rotation written as -q must not send the turn the long way round.
        SlerpCase{Quaternion::Identity(), Negated(Quaternion::AngleAxis(90.0f, Vector3::Up())), 0.5f,
                  Quaternion::AngleAxis(45.0f, Vector3::Up())},
        // 20 degrees apart through 180, not 340 through 0.
        SlerpCase{Quaternion::AngleAxis(-170.0f, Vector3::Up()), Quaternion::AngleAxis(170.0f, Vector3::Up()), 0.5f,
                  Quaternion::AngleAxis(180.0f, Vector3::Up())},
        // Nearly equal rotations, where the sine of the angle is too small to divide by.
        SlerpCase{Quaternion::AngleAxis(1.0f, Vector3::Up()), Quaternion::AngleAxis(1.01f, Vector3::Up()), 0.5f,
                  Quaternion::AngleAxis(1.005f, Vector3::Up())},
        SlerpCase{Quaternion::AngleAxis(40.0f, Vector3::Right()), Quaternion::AngleAxis(40.0f, Vector3::Right()), 0.3f,
                  Quaternion::AngleAxis(40.0f, Vector3::Right())},
        // t is clamped.
        SlerpCase{Quaternion::Identity(), Quaternion::AngleAxis(90.0f, Vector3::Up()), 2.0f,
                  Quaternion::AngleAxis(90.0f, Vector3::Up())},
        SlerpCase{Quaternion::Identity(), Quaternion::AngleAxis(90.0f, Vector3::Up()), -1.0f, Quaternion::Identity()}));

TEST(QuaternionTest, AngleIsTheTurnBetweenRotations) {
    const Quaternion a = Quaternion::AngleAxis(30.0f, Vector3::Up());
    const Quaternion b = Quaternion::AngleAxis(100.0f, Vector3::Up());
    EXPECT_NEAR(Quaternion::Angle(a, b), 70.0f, 1e-3f);
    // Comparing q with -q must give 0, not 360.
    EXPECT_NEAR(Quaternion::Angle(a, Negated(a)), 0.0f, 1e-3f);
    // Guards the precision of small angles. The cosine of half this angle differs from 1 by about
    // 4e-9, which float rounds away, so an arc cosine would return 0 and miss the limit.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(0.01f, Vector3::Right())), 0.01f,
                1e-4f);
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheLimitAndLandsOnTarget) {
    const Quaternion to = Quaternion::AngleAxis(90.0f, Vector3::Up());
    // The last argument is the largest step in degrees, not a fraction of the way.
    EXPECT_THAT(Quaternion::RotateTowards(Quaternion::Identity(), to, 10.0f),
                IsSameRotation(Quaternion::AngleAxis(10.0f, Vector3::Up()), RotationToleranceDegrees));
    // The limit exceeds the 90 degrees that remain, so the turn must stop at the target and not go
    // past it.
    EXPECT_THAT(Quaternion::RotateTowards(Quaternion::Identity(), to, 500.0f),
                IsSameRotation(to, RotationToleranceDegrees));
    // No angle is left to cover, so working out the step as a fraction of the remaining angle
    // would divide by zero.
    EXPECT_THAT(Quaternion::RotateTowards(to, to, 10.0f), IsSameRotation(to, RotationToleranceDegrees));
}

// ---- FromToRotation ---------------------------------------------------------

struct FromToCase {
    Vector3 from;
    Vector3 to;
};

class QuaternionFromToTest : public testing::TestWithParam<FromToCase> {};

// Many rotations take one direction onto another. Requiring the turn to equal the angle between
// the vectors leaves only the shortest, without extra spin about the result.
TEST_P(QuaternionFromToTest, TakesFromOntoToByTheSmallestTurn) {
    const FromToCase& c = GetParam();
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_THAT(q * c.from.Normalized(), IsNearVector(c.to.Normalized(), VectorTolerance));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(c.from, c.to), 1e-3f);
}

// The last three cases are exactly opposite vectors: their cross product is zero, so it gives no
// axis and one has to be picked. The diagonal pair checks that the pick also works away from the
// coordinate axes.
INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFromToTest,
                         testing::Values(FromToCase{Vector3::Forward(), Vector3::Right()},
                                         FromToCase{{2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 7.0f}},
                                         FromToCase{{1.0f, 2.0f, 3.0f}, {-3.0f, 0.5f, 1.0f}},
                                         FromToCase{Vector3::Up(), Vector3::Up()},
                                         FromToCase{Vector3::Up(), Vector3::Down()},
                                         FromToCase{Vector3::Right(), Vector3::Left()},
                                         FromToCase{{1.0f, 1.0f, 1.0f}, {-1.0f, -1.0f, -1.0f}}));

// A half turn about Forward would also take Right to Left but would leave Up pointing down.
// Keeping Up in place fixes the choice of axis for level directions.
TEST(QuaternionTest, FromToRotationTurnsALevelDirectionAroundAboutUp) {
    const Quaternion q = Quaternion::FromToRotation(Vector3::Right(), Vector3::Left());
    EXPECT_THAT(q * Vector3::Up(), IsNearVector(Vector3::Up(), VectorTolerance));
    // A zero vector has no direction to turn from.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

// ---- Inverse, normalising and equality --------------------------------------

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(20.0f, 130.0f, -40.0f);
    const Vector3 v{1.0f, -2.0f, 3.0f};
    // q.Inverse() is applied to the vector that has already been turned, so v has to come back.
    EXPECT_THAT(q.Inverse() * (q * v), IsNearVector(v, VectorTolerance));
    EXPECT_THAT(q * q.Inverse(), IsSameRotation(Quaternion::Identity(), RotationToleranceDegrees));
    // Also for a quaternion that is not unit length.
    const Quaternion scaled{q.x * 3.0f, q.y * 3.0f, q.z * 3.0f, q.w * 3.0f};
    // With length 3, the conjugate alone would leave a product of length 9; an inverse that also
    // divides by the squared length brings it back to 1.
    EXPECT_THAT(scaled * scaled.Inverse(), IsSameRotation(Quaternion::Identity(), RotationToleranceDegrees));
}

TEST(QuaternionTest, NormalizedHasUnitLengthAndZeroBecomesIdentity) {
    const Quaternion q = Quaternion{1.0f, 2.0f, 3.0f, 4.0f}.Normalized();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    const Quaternion zero{0.0f, 0.0f, 0.0f, 0.0f};
    // Zero cannot be scaled to unit length, so the identity stands in for it and the result is
    // still a rotation.
    EXPECT_EQ(zero.Normalized(), Quaternion::Identity());
}

// Operator == accepts a difference of 0.05 degrees but not 0.5, so EXPECT_EQ on quaternions is not
// a bitwise check. It is not transitive either: several steps that each count as equal can add up
// to a rotation that does not.
TEST(QuaternionTest, EqualityToleratesRoundingAndSign) {
    const Quaternion q = Quaternion::AngleAxis(40.0f, Vector3{1.0f, 2.0f, 0.5f});
    EXPECT_EQ(q, Negated(q));
    EXPECT_EQ(q, q * Quaternion::AngleAxis(0.05f, Vector3::Up()));
    EXPECT_NE(q, q * Quaternion::AngleAxis(0.5f, Vector3::Up()));
    // ApproximatelyEqual takes its own limit in degrees, so the 0.5 degrees that == refuses passes
    // with a limit of 1.
    EXPECT_TRUE(Quaternion::ApproximatelyEqual(q, q * Quaternion::AngleAxis(0.5f, Vector3::Up()), 1.0f));
    EXPECT_FALSE(Quaternion::ApproximatelyEqual(q, q * Quaternion::AngleAxis(2.0f, Vector3::Up()), 1.0f));
}

}  // namespace
}  // namespace Veltra
