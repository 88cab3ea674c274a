/*
 * Checks vector arithmetic and geometry against values that are easy to work out by hand, many of
 * them built on the 3-4-5 triangle. The zero vector gets its own checks, because normalising,
 * projecting and measuring angles would otherwise divide by its length. IsNearVector is used where
 * a square root or a division brings in rounding. Vector2 is covered by one test at the end and by
 * the conversion test.
 */
#include "platform/math/Vector3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MathMatchers.h"
#include "platform/math/Vector2.h"

namespace Veltra {
namespace {

using Testing::IsNearVector;

// Taken in the cycle right, up, forward, two neighbouring axes give the third. Swapping the
// operands would flip the sign, so the argument order matters to callers.
TEST(Vector3Test, CrossFollowsOurAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
}

struct AngleCase {
    Vector3 from;
    Vector3 to;
    float expectedDegrees;
};

class Vector3AngleTest : public testing::TestWithParam<AngleCase> {};

// The angle runs from 0 to 180, does not depend on the lengths, and does not tell which side the
// second vector is on.
TEST_P(Vector3AngleTest, IsUnsignedDegreesBetweenDirections) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expectedDegrees, 1e-4f);
}

// In the small case the cosine differs from 1 by only 5e-9, which float rounds away, so an arc
// cosine would give 0. A zero vector has no direction, and its angle is defined as 0.
INSTANTIATE_TEST_SUITE_P(Cases, Vector3AngleTest,
                         testing::Values(AngleCase{Vector3::Right(), Vector3::Up(), 90.0f},
                                         AngleCase{Vector3::Right(), Vector3::Left(), 180.0f},
                                         AngleCase{Vector3::Right(), Vector3{3.0f, 0.0f, 0.0f}, 0.0f},
                                         AngleCase{Vector3{1.0f, 1.0f, 0.0f}, Vector3{0.0f, 5.0f, 0.0f}, 45.0f},
                                         // Small angles keep their precision.
                                         AngleCase{Vector3::Right(), Vector3{1.0f, 1e-4f, 0.0f}, 0.0057295779f},
                                         AngleCase{Vector3::Zero(), Vector3::Up(), 0.0f}));

TEST(Vector3Test, ProjectKeepsThePartAlongAnyLengthNormal) {
    // The normal has length 2, so the dot product is divided by its squared length: 8 / 4 = 2, and
    // 2 * (0, 2, 0) = (0, 4, 0).
    EXPECT_THAT(Vector3::Project({3.0f, 4.0f, 5.0f}, {0.0f, 2.0f, 0.0f}),
                IsNearVector(Vector3{0.0f, 4.0f, 0.0f}, 1e-6f));
    EXPECT_THAT(Vector3::Project({1.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}), IsNearVector(Vector3::Zero(), 1e-6f));
    // A zero normal gives the zero vector instead of dividing by zero.
    EXPECT_EQ(Vector3::Project({3.0f, 4.0f, 5.0f}, Vector3::Zero()), Vector3::Zero());
}

TEST(Vector3Test, MoveTowardsStepsAlongTheLineAndStopsAtTarget) {
    const Vector3 target{3.0f, 4.0f, 0.0f};
    // The target is 5 away, so a step of 1 covers a fifth of each component.
    EXPECT_THAT(Vector3::MoveTowards(Vector3::Zero(), target, 1.0f), IsNearVector(Vector3{0.6f, 0.8f, 0.0f}, 1e-6f));
    // A step equal to the distance already returns the target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), target, 5.0f), target);
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), target, 100.0f), target);
    EXPECT_THAT(Vector3::MoveTowards(Vector3::Zero(), target, -1.0f), IsNearVector(Vector3{-0.6f, -0.8f, 0.0f}, 1e-6f));
}

TEST(Vector3Test, NormalizedIsUnitLengthOrZeroForTinyVectors) {
    EXPECT_FLOAT_EQ((Vector3{0.0f, -7.0f, 2.0f}).Normalized().Magnitude(), 1.0f);
    // A length of 1e-6 counts as zero, since the direction of so short a vector may be little more
    // than rounding noise.
    EXPECT_EQ((Vector3{1e-6f, 0.0f, 0.0f}).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
}

TEST(Vector3Test, LerpClampsT) {
    const Vector3 a{0.0f, 2.0f, -4.0f};
    const Vector3 b{2.0f, 4.0f, 4.0f};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), (Vector3{1.0f, 3.0f, 0.0f}));
    EXPECT_EQ(Vector3::Lerp(a, b, 3.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    // Without clamping, t = 2 goes as far again beyond b: for z that is -4 + 2 * 8 = 12.
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), (Vector3{4.0f, 6.0f, 12.0f}));
}

TEST(Vector3Test, ArithmeticAndScaleWorkComponentWise) {
    const Vector3 a{1.0f, 2.0f, 3.0f};
    // For x this is 1 + 2 - 0.5 = 2.5.
    EXPECT_EQ(a + a * 2.0f - a / 2.0f, (Vector3{2.5f, 5.0f, 7.5f}));
    EXPECT_EQ(-a, (Vector3{-1.0f, -2.0f, -3.0f}));
    EXPECT_EQ(Vector3::Scale(a, {2.0f, 0.0f, -1.0f}), (Vector3{2.0f, 0.0f, -3.0f}));
    // The difference is (0, 3, 4), hence 5.
    EXPECT_FLOAT_EQ(Vector3::Distance(a, {1.0f, 5.0f, 7.0f}), 5.0f);
}

// Going to Vector2 drops z, so the conversion has to be written out; coming back, z is 0 unless
// given.
TEST(Vector3Test, ConvertsExplicitlyToAndFromVector2) {
    EXPECT_EQ(static_cast<Vector2>(Vector3{1.0f, 2.0f, 3.0f}), (Vector2{1.0f, 2.0f}));
    EXPECT_EQ(Vector3::FromVector2({1.0f, 2.0f}), (Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(Vector3::FromVector2({1.0f, 2.0f}, 9.0f), (Vector3{1.0f, 2.0f, 9.0f}));
}

TEST(Vector2Test, MeasuresNormalisesAndInterpolates) {
    const Vector2 v{3.0f, -4.0f};
    EXPECT_FLOAT_EQ(v.Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.SqrMagnitude(), 25.0f);
    EXPECT_THAT(v.Normalized(), Testing::IsNearVector2(Vector2{0.6f, -0.8f}, 1e-6f));
    EXPECT_EQ(Vector2{}.Normalized(), Vector2::Zero());
    EXPECT_FLOAT_EQ(Vector2::Dot(v, {1.0f, 1.0f}), -1.0f);
    EXPECT_FLOAT_EQ(Vector2::Distance(v, Vector2::Zero()), 5.0f);
    // t = 2 is clamped to 1, as for Vector3.
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), v, 2.0f), v);
    // Two v minus v minus v cancels out, which exercises the scalar on the left, division and
    // negation together.
    EXPECT_EQ(2.0f * v - v / 1.0f + -v, Vector2::Zero());
}

}  // namespace
}  // namespace Veltra
