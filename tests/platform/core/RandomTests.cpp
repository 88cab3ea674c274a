/*
 * Checks that a seeded generator repeats its sequence exactly and that its integers, floats and
 * points stay in range and are spread evenly. The seeds are fixed, so a failing check fails again
 * on the next run. Evenness is judged by sorting many draws into buckets and comparing their
 * chi-square statistic with one shared bound, or by counting how many points fall in a region of
 * known share. The parameterised suites take their ranges from small case structs, whose name
 * field labels both the generated test and its failure output.
 */
#include "platform/core/Random.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace Veltra {
namespace {

// Names each generated test after its case.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& testInfo) {
    // Google Test needs these names to be unique within a suite and made of ASCII letters and
    // digits, so a new case has to be named accordingly.
    return testInfo.param.name;
}

// Draws from the caller's generator and advances it, so a second call goes on where the first one
// stopped.
std::vector<int> DrawInts(Random& random, int count, int minInclusive = 0, int maxExclusive = 1000) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(random.Range(minInclusive, maxExclusive));
    }
    return draws;
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Pearson's statistic of observed counts against equal expected counts.
double ChiSquare(const std::vector<int>& counts, int draws) {
    // With 20000 draws in 10 buckets the expected count is 2000. The counts must not be empty.
    const double expected = static_cast<double>(draws) / static_cast<double>(counts.size());
    double sum = 0.0;
    for (const int count : counts) {
        const double difference = count - expected;
        // A bucket holding 2100 where 2000 are expected adds 100 * 100 / 2000 = 5 to the sum.
        sum += difference * difference / expected;
    }
    return sum;
}

// Far above what a uniform source gives with up to 9 degrees of freedom (the 0.1 %
// point is 27.9), far below what a biased or broken mapping gives. The seeds are
// fixed, so the outcome never changes from run to run.
constexpr double ChiSquareBound = 40.0;

// ---- Reproducibility -------------------------------------------------------------

TEST(RandomSequence, SameSeedGivesSameSequenceInTwoInstances) {
    Random first(12345);
    Random second(12345);
    EXPECT_EQ(DrawInts(first, 200), DrawInts(second, 200));
}

TEST(RandomSequence, ReseedingRestartsTheSequence) {
    Random random(77);
    const std::vector<int> initial = DrawInts(random, 50);
    // Passing through another seed shows that the restart follows the seed given last.
    random.Seed(99);
    random.Seed(77);
    EXPECT_EQ(DrawInts(random, 50), initial);
    EXPECT_EQ(random.InitialSeed(), 77u);
}

TEST(RandomSequence, DifferentSeedsGiveDifferentSequences) {
    Random first(1);
    Random second(2);
    // One differing draw among the twenty is enough.
    EXPECT_NE(DrawInts(first, 20), DrawInts(second, 20));
}

TEST(RandomSequence, DefaultConstructionUsesTheDefaultSeed) {
    Random implicitSeed;
    Random explicitSeed(Random::DefaultSeed);
    EXPECT_EQ(implicitSeed.InitialSeed(), Random::DefaultSeed);
    EXPECT_EQ(DrawInts(implicitSeed, 20), DrawInts(explicitSeed, 20));
}

// Pins the generator, its seeding and the integer mapping: a replay recorded with a
// seed must play back the same on every build. If this fails, old seeds broke.
TEST(RandomSequence, FixedSeedGivesKnownValues) {
    Random random(42);
    // The draws come from 0 to 99. Any change to the seeding, the generator or the mapping to a
    // range shows up here.
    EXPECT_THAT(DrawInts(random, 5, 0, 100), testing::ElementsAre(14, 88, 35, 70, 33));
}

TEST(RandomSequence, FixedSeedGivesKnownRawAndFloatValues) {
    Random random(2024);
    // The three calls share one sequence, so their order is part of the expected values. The
    // floats are compared exactly, because a replay needs the same bits and not just a close
    // value.
    EXPECT_EQ(random.NextUInt(), 556154494u);
    EXPECT_EQ(random.Value(), 0.319628268f);
    EXPECT_EQ(random.Range(-10.0f, 10.0f), 5.69447994f);
}

TEST(RandomSequence, SeedZeroStillProducesVariedOutput) {
    Random random(0);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(random.NextUInt());
    }
    // A generator stuck in an all-zero state would repeat one value; here at least 96 of the 100
    // must differ.
    EXPECT_GT(seen.size(), 95u);
}

// ---- Integer ranges --------------------------------------------------------------

struct IntRangeCase {
    const char* name;
    int minInclusive;
    // Not part of the range itself. A value at or below minInclusive makes the range empty.
    int maxExclusive;
};

// Google Test finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const IntRangeCase& c, std::ostream* out) { *out << c.name; }

class RandomIntRange : public testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, StaysWithinBoundsAndReachesBothEnds) {
    const IntRangeCase& c = GetParam();
    Random random(2718);
    // Needs 64 bits: INT_MAX - INT_MIN is 4294967295, which does not fit in an int.
    const std::int64_t span = static_cast<std::int64_t>(c.maxExclusive) - c.minInclusive;
    bool sawMin = false;
    bool sawLast = false;
    for (int i = 0; i < 4000; ++i) {
        const int value = random.Range(c.minInclusive, c.maxExclusive);
        // An empty or swapped range returns its first bound. Leaving the loop body here also keeps
        // the "maxExclusive - 1" below from overflowing when maxExclusive is INT_MIN.
        if (span <= 0) {
            ASSERT_EQ(value, c.minInclusive);
            continue;
        }
        ASSERT_GE(value, c.minInclusive);
        ASSERT_LT(value, c.maxExclusive);
        sawMin = sawMin || value == c.minInclusive;
        sawLast = sawLast || value == c.maxExclusive - 1;
    }
    // Reaching both ends can be expected of small ranges only. With 100 values, 4000 draws miss a
    // given one with a chance of 0.99^4000, about 4 in 10^18; with the whole int range they would
    // nearly always miss it.
    if (span > 0 && span <= 100) {
        EXPECT_TRUE(sawMin) << "never drew the lower bound";
        EXPECT_TRUE(sawLast) << "never drew the largest value below the upper bound";
    }
}

// The cases press on the limits of int: spans wider than an int can hold, pairs at either extreme,
// and empty ranges with equal or swapped bounds.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RandomIntRange,
    testing::Values(IntRangeCase{"SingleValue", 0, 1}, IntRangeCase{"Percent", 0, 100},
                    IntRangeCase{"Negative", -50, -10}, IntRangeCase{"AcrossZero", -10, 10},
                    IntRangeCase{"WholeIntRange", INT_MIN, INT_MAX}, IntRangeCase{"LowestPair", INT_MIN, INT_MIN + 2},
                    IntRangeCase{"HighestPair", INT_MAX - 2, INT_MAX}, IntRangeCase{"HugeNegative", INT_MIN, -5},
                    IntRangeCase{"HugePositive", 5, INT_MAX}, IntRangeCase{"EmptyRange", 5, 5},
                    IntRangeCase{"SwappedIsEmpty", 7, 3}, IntRangeCase{"SwappedExtremes", INT_MAX, INT_MIN}),
    CaseName<IntRangeCase>);

TEST(RandomIntRangeEmpty, DrawsNothingSoTheSequenceIsUntouched) {
    Random withEmptyDraws(5);
    Random plain(5);
    withEmptyDraws.Range(3, 3);
    withEmptyDraws.Range(9, 1);
    // Both generators began with the same seed, so equal raw values mean that the two empty draws
    // consumed nothing.
    EXPECT_EQ(withEmptyDraws.NextUInt(), plain.NextUInt());
}

struct UniformityCase {
    const char* name;
    int minInclusive;
    int maxExclusive;
    int buckets;  // divides the span evenly
};

void PrintTo(const UniformityCase& c, std::ostream* out) { *out << c.name; }

class RandomIntUniformity : public testing::TestWithParam<UniformityCase> {};

TEST_P(RandomIntUniformity, SpreadsEvenlyOverBuckets) {
    const UniformityCase& c = GetParam();
    Random random(31337);
    const std::int64_t span = static_cast<std::int64_t>(c.maxExclusive) - c.minInclusive;
    const int draws = 20000;
    std::vector<int> counts(static_cast<std::size_t>(c.buckets), 0);
    for (int i = 0; i < draws; ++i) {
        const std::int64_t offset =
            static_cast<std::int64_t>(random.Range(c.minInclusive, c.maxExclusive)) - c.minInclusive;
        // Maps the offset to its bucket: for -500 to 500 in 10 buckets, the value -250 has offset
        // 250 and falls in 250 * 10 / 1000 = 2. The largest offset is span - 1, so the index stays
        // below the bucket count. The product can pass 9 * 10^9, which is why the offset has 64
        // bits.
        ++counts[static_cast<std::size_t>(offset * c.buckets / span)];
    }
    EXPECT_LT(ChiSquare(counts, draws), ChiSquareBound) << testing::PrintToString(counts);
}

// With plain modulo the widest case would count about 10000, 5000 and 5000, a statistic near 2500
// against the bound of 40.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntUniformity,
                         testing::Values(UniformityCase{"Digits", 0, 10, 10},
                                         UniformityCase{"AcrossZero", -500, 500, 10},
                                         // A span of 3 * 2^30: plain modulo would draw the first third
                                         // twice as often as each of the others.
                                         UniformityCase{"ThreeQuartersOfAllInts", INT_MIN, 1 << 30, 3},
                                         UniformityCase{"CoinFlip", 0, 2, 2}),
                         CaseName<UniformityCase>);

// ---- Float ranges ----------------------------------------------------------------

struct FloatRangeCase {
    const char* name;
    float a;
    float b;
};

void PrintTo(const FloatRangeCase& c, std::ostream* out) { *out << c.name; }

class RandomFloatRange : public testing::TestWithParam<FloatRangeCase> {};

TEST_P(RandomFloatRange, StaysWithinBoundsInEitherOrder) {
    const FloatRangeCase& c = GetParam();
    // A case may give its bounds in either order, so they are sorted for the checks.
    const float low = std::fmin(c.a, c.b);
    const float high = std::fmax(c.a, c.b);
    Random random(1618);
    for (int i = 0; i < 4000; ++i) {
        const float value = random.Range(c.a, c.b);
        // Matters for the whole float range, where high - low overflows to infinity: a simple low
        // + t * (high - low) would not stay finite.
        ASSERT_TRUE(std::isfinite(value));
        ASSERT_GE(value, low);
        // Unlike the integer ranges, the upper bound itself is allowed.
        ASSERT_LE(value, high);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomFloatRange,
                         testing::Values(FloatRangeCase{"Unit", 0.0f, 1.0f}, FloatRangeCase{"AcrossZero", -5.0f, 5.0f},
                                         FloatRangeCase{"Swapped", 3.0f, -3.0f}, FloatRangeCase{"Empty", 2.5f, 2.5f},
                                         FloatRangeCase{"Tiny", 1.0f, 1.0000001f},
                                         FloatRangeCase{"WholeFloatRange", -std::numeric_limits<float>::max(),
                                                        std::numeric_limits<float>::max()}),
                         CaseName<FloatRangeCase>);

TEST(RandomFloatRangeBounds, SwappedBoundsGiveTheSameDraws) {
    Random forward(8);
    Random backward(8);
    for (int i = 0; i < 20; ++i) {
        // Both generators are at the same point of the same sequence, so exact equality shows that
        // the order of the bounds has no influence at all.
        EXPECT_EQ(forward.Range(-2.0f, 6.0f), backward.Range(6.0f, -2.0f));
    }
}

TEST(RandomFloatRangeBounds, NonFiniteBoundIsLoggedAndTheFiniteOneReturned) {
    Testing::LogCapture log;
    Random random(3);
    EXPECT_EQ(random.Range(std::numeric_limits<float>::quiet_NaN(), 4.0f), 4.0f);
    EXPECT_EQ(random.Range(-1.0f, std::numeric_limits<float>::infinity()), -1.0f);
    // With no finite bound to fall back on, the result is 0. Each of the three calls logs its own
    // warning.
    EXPECT_EQ(random.Range(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(log.Count(LogType::Warning, "Random: a float range needs finite bounds; returning the finite one, or 0."),
              3u)
        << log;
}

TEST(RandomValue, StaysInUnitIntervalAndSpreadsEvenly) {
    Random random(4242);
    const int draws = 20000;
    std::vector<int> counts(10, 0);
    for (int i = 0; i < draws; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // 0.37 goes to bucket 3. A value of exactly 1 is allowed and would give index 10, so it is
        // put in the last bucket.
        ++counts[std::min<std::size_t>(static_cast<std::size_t>(value * 10.0f), 9)];
    }
    EXPECT_LT(ChiSquare(counts, draws), ChiSquareBound) << testing::PrintToString(counts);
}

// ---- Points ----------------------------------------------------------------------

TEST(RandomPoints, InsideUnitCircleStaysInTheDiscAndCoversIt) {
    Random random(99);
    std::array<int, 4> quadrants{};
    int outerRing = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vector2 p = random.InsideUnitCircle();
        const float length = Length(p);
        ASSERT_LE(length, 1.0f);
        // A negative x adds 1 and a negative y adds 2, which gives each quadrant its own index
        // from 0 to 3.
        ++quadrants[static_cast<std::size_t>((p.x < 0.0f ? 1 : 0) + (p.y < 0.0f ? 2 : 0))];
        outerRing += length > 0.9f ? 1 : 0;
    }
    for (const int count : quadrants) {
        // An even spread gives about 1000 points per quadrant, so 800 leaves ample room for
        // chance.
        EXPECT_GT(count, 800);
    }
    // Uniform over the area: the ring beyond 0.9 holds 19 % of the disc; picking the
    // radius uniformly would put only 10 % of the points there.
    EXPECT_NEAR(outerRing / 4000.0, 0.19, 0.03);
}

TEST(RandomPoints, InsideUnitSphereStaysInTheBall) {
    Random random(100);
    int outerShell = 0;
    for (int i = 0; i < 4000; ++i) {
        const float length = Length(random.InsideUnitSphere());
        ASSERT_LE(length, 1.0f);
        outerShell += length > 0.9f ? 1 : 0;
    }
    // The shell beyond 0.9 holds 1 - 0.9^3 = 27.1 % of the ball's volume.
    EXPECT_NEAR(outerShell / 4000.0, 0.271, 0.03);
}

TEST(RandomPoints, OnUnitSphereHasUnitLengthAndBothHemispheres) {
    Random random(101);
    int upper = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vector3 p = random.OnUnitSphere();
        // The length is computed in floats, so a small rounding error is allowed.
        ASSERT_NEAR(Length(p), 1.0f, 1e-5f);
        upper += p.y > 0.0f ? 1 : 0;
    }
    // Half of the points should lie above the equator; the tolerance is 200 of the 4000.
    EXPECT_NEAR(upper / 4000.0, 0.5, 0.05);
}

}  // namespace
}  // namespace Veltra
