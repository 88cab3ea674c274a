/*
 * Pins down the scalar helpers at the places where float arithmetic is awkward: range ends, empty
 * or reversed ranges, negative steps and rounding. Repeat and DeltaAngle run from tables of cases,
 * the rest from single tests. EXPECT_EQ marks results that must be exact, EXPECT_FLOAT_EQ those
 * that may differ by a few rounding steps.
 */
#include "platform/math/Mathf.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace Veltra {
namespace {

struct RepeatCase {
    float t;
    float length;
    float expected;
};

class MathfRepeatTest : public testing::TestWithParam<RepeatCase> {};

// The result lies in [0, length): 370 wraps to 10, -10 to 350, and 720 to 0 rather than 360. A
// zero or negative length gives 0.
TEST_P(MathfRepeatTest, WrapsIntoHalfOpenRange) {
    const RepeatCase& c = GetParam();
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MathfRepeatTest,
                         testing::Values(RepeatCase{370.0f, 360.0f, 10.0f}, RepeatCase{-10.0f, 360.0f, 350.0f},
                                         RepeatCase{720.0f, 360.0f, 0.0f}, RepeatCase{0.75f, 0.5f, 0.25f},
                                         // Rounds to 360 in float: must wrap to the next lap.
                                         RepeatCase{-1e-6f, 360.0f, 0.0f}, RepeatCase{5.0f, 0.0f, 0.0f},
                                         RepeatCase{5.0f, -2.0f, 0.0f}));

struct DeltaAngleCase {
    float current;
    float target;
    float expected;
};

class MathfDeltaAngleTest : public testing::TestWithParam<DeltaAngleCase> {};

// The result lies in (-180, 180]. From 10 to 350 the plain difference is 340, and taking off a lap
// gives -20. A half turn comes out as +180 even when the target is -180.
TEST_P(MathfDeltaAngleTest, GivesShortestSignedTurn) {
    const DeltaAngleCase& c = GetParam();
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MathfDeltaAngleTest,
                         testing::Values(DeltaAngleCase{10.0f, 350.0f, -20.0f}, DeltaAngleCase{350.0f, 10.0f, 20.0f},
                                         DeltaAngleCase{0.0f, 180.0f, 180.0f}, DeltaAngleCase{0.0f, -180.0f, 180.0f},
                                         DeltaAngleCase{0.0f, 540.0f, 180.0f}, DeltaAngleCase{-720.0f, 45.0f, 45.0f},
                                         DeltaAngleCase{30.0f, 30.0f, 0.0f}));

TEST(MathfTest, LerpClampsAndHitsEndpointsExactly) {
    // Compared exactly because a + (b - a) * t can miss b by a rounding step at t = 1.
    EXPECT_EQ(Mathf::Lerp(0.1f, 0.7f, 1.0f), 0.7f);
    EXPECT_EQ(Mathf::Lerp(0.1f, 0.7f, 5.0f), 0.7f);
    EXPECT_EQ(Mathf::Lerp(0.1f, 0.7f, -5.0f), 0.1f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
}

TEST(MathfTest, InverseLerpClampsAndTreatsEmptyRangeAsStart) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    // A reversed range still measures from its first argument: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // An empty range would otherwise be 0 / 0.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

TEST(MathfTest, MoveTowardsNeverOvershootsAndNegativeStepMovesAway) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    // Only 0.1 remains, less than the step of 0.25, so the result is the target itself.
    EXPECT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, -0.25f), -0.25f);
}

TEST(MathfTest, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfTest, ClampOrdersChecksLowerBoundFirst) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(0.5f), 0.5f);
    // With the bounds the wrong way round the lower one wins: 0.5 is below 2, and the 2 is not
    // then cut down to 1.
    EXPECT_EQ(Mathf::Clamp(0.5f, 2.0f, 1.0f), 2.0f);
}

TEST(MathfTest, ApproximatelyToleratesRoundingButNotRealDifferences) {
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-7f));
    // The tolerance must grow with the values: neighbouring floats near 1e6 are 0.0625 apart,
    // while near zero a gap of 1e-4 is already a real difference.
    EXPECT_TRUE(Mathf::Approximately(1e6f, std::nextafter(1e6f, 2e6f)));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-4f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, std::numeric_limits<float>::quiet_NaN()));
}

}  // namespace
}  // namespace Veltra
