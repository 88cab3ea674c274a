// The damage of one launch: the falloff, the weaker rim, the band cut, and the draws.

#include <string>

#include <gtest/gtest.h>

#include "combat/HitDamage.h"
#include "platform/core/Random.h"

namespace Ferrox::Weapons {
namespace {

using Veltra::Vector3;

struct DamageCase {
    const char* name;
    bool rim;
    // Compared with the falloff, not with the distance: a cube whose falloff is at or below it
    // counts as rim.
    float threshold;
    // Multiplies the damage of a rim cube, and only while the rim feature is on.
    float factor;
    float distance;
    float expected;
};

class HitDamageFalloffTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(HitDamageFalloffTest, DamageFallsOffFromTheCentreAndTheRimTakesTheDrawnFactor) {
    const DamageCase& c = GetParam();
    BulletConfig config;
    config.isActiveDamageRandom = c.rim;
    // A vertical band looks at the y offset only and the cube is moved along x, so the cut cannot
    // disturb these numbers.
    const HitDamage damage(config, {AxesType::Vertical, 0.0f, c.threshold, c.factor}, 10.0f, 2.0f);

    const Vector3 centre{0.0f, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(damage.CalculateDamage(centre, {c.distance, 0.0f, 0.0f}, c.distance), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExample, HitDamageFalloffTest,
    ::testing::Values(DamageCase{"CentreTakesAlittleMore", false, 0.0f, 1.0f, 0.0f, 10.5f},
                      DamageCase{"HalfFalloffAtOnePointOne", false, 0.0f, 1.0f, 1.1f, 5.0f},
                      DamageCase{"NearTheRimStillSomething", false, 0.0f, 1.0f, 1.99f, 0.55f},
                      DamageCase{"RimCubeTakesTheFactor", true, 0.6f, 0.5f, 1.1f, 2.5f},
                      DamageCase{"CentreAboveTheThresholdTakesAll", true, 0.6f, 0.5f, 0.0f, 10.5f},
                      DamageCase{"FalloffEqualToTheThresholdCountsAsRim", true, 0.5f, 0.5f, 1.1f, 2.5f},
                      DamageCase{"FalloffJustAboveTheThresholdTakesAll", true, 0.49f, 0.5f, 1.1f, 5.0f},
                      DamageCase{"RimOffIgnoresTheDraws", false, 0.6f, 0.5f, 1.1f, 5.0f}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct CutCase {
    const char* name;
    AxesType axes;
    // The share of the radius taken away from the band: 0 leaves the full radius, 1 leaves
    // nothing.
    float cut;
    Vector3 cube;
    bool kept;
};

class HitDamageCutTest : public ::testing::TestWithParam<CutCase> {};

// The half-width is radius * (1 - cut) and the comparison is strict. With radius 2 and cut 0.5, an
// offset of 0.9 is kept and 1.0 is dropped; with cut 1 the width is 0, so even an offset of 0 is
// dropped.
TEST_P(HitDamageCutTest, TheBandKeepsOffsetsBelowTheUncutShareOfTheRadius) {
    const CutCase& c = GetParam();
    BulletConfig config;
    config.isActiveAxisRandom = true;
    const HitDamage damage(config, {c.axes, c.cut, 0.0f, 1.0f}, 10.0f, 2.0f);
    const Vector3 centre{0.0f, 0.0f, 0.0f};

    EXPECT_EQ(damage.CheckCutByCurrentAxes(centre, c.cube), c.kept);
    // A cut cube must come out with no damage at all. The kept cubes lie inside the circle, so
    // theirs stays positive: at 1.9 it is still 10 * (1 - 1.8 / 2) = 1.
    EXPECT_EQ(damage.CalculateDamage(centre, c.cube, HitDamage::DistanceLite(centre, c.cube)) > 0.0f, c.kept);
}

// Radius 2 and a cut of 0.5: the band's half-width is 1.
INSTANTIATE_TEST_SUITE_P(
    Bands, HitDamageCutTest,
    ::testing::Values(CutCase{"VerticalKeepsASmallYOffset", AxesType::Vertical, 0.5f, {0.0f, 0.9f, 0.0f}, true},
                      CutCase{"VerticalDropsTheBandEdge", AxesType::Vertical, 0.5f, {0.0f, 1.0f, 0.0f}, false},
                      CutCase{"VerticalIgnoresX", AxesType::Vertical, 0.5f, {1.5f, 0.0f, 0.0f}, true},
                      CutCase{"HorizontalDropsALargeXOffset", AxesType::Horizontal, 0.5f, {1.2f, 0.0f, 0.0f}, false},
                      CutCase{"HorizontalIgnoresY", AxesType::Horizontal, 0.5f, {0.0f, 1.5f, 0.0f}, true},
                      CutCase{"AFullCutDropsEvenTheCentre", AxesType::Vertical, 1.0f, {0.0f, 0.0f, 0.0f}, false},
                      CutCase{"NoCutKeepsTheCircle", AxesType::Horizontal, 0.0f, {1.9f, 0.0f, 0.0f}, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(HitDamageTest, DistanceIsMeasuredInXAndYOnly) {
    // A 3-4-5 triangle; the 16 units between the two depths must not count.
    EXPECT_FLOAT_EQ(HitDamage::DistanceLite({0.0f, 0.0f, -7.0f}, {3.0f, 4.0f, 9.0f}), 5.0f);
}

TEST(HitDamageTest, DrawsStayInsideTheirBandsAndCoverBothAxes) {
    BulletConfig config;
    config.minRandomCutRadiusPercent = 0.1f;
    config.maxRandomCutRadiusPercent = 0.4f;
    config.minRandomDamageRadiusPercent = 0.5f;
    config.maxRandomDamageRadiusPercent = 0.7f;
    config.minRandomDamagePercent = 0.2f;
    config.maxRandomDamagePercent = 0.3f;
    // A fixed seed makes the 200 draws the same on every run, so the count below cannot fail now
    // and then.
    Veltra::Random random(42);
    int horizontal = 0;
    for (int i = 0; i < 200; ++i) {
        const HitDraws draws = HitDraws::Draw(config, random);
        horizontal += draws.axes == AxesType::Horizontal ? 1 : 0;
        EXPECT_GE(draws.cutRadiusPercent, 0.1f);
        EXPECT_LE(draws.cutRadiusPercent, 0.4f);
        EXPECT_GE(draws.damageRadiusPercent, 0.5f);
        EXPECT_LE(draws.damageRadiusPercent, 0.7f);
        EXPECT_GE(draws.damagePercent, 0.2f);
        EXPECT_LE(draws.damagePercent, 0.3f);
    }
    // An even choice gives about 100 of 200. The wide limits only rule out an axis that is rarely
    // or never drawn.
    EXPECT_GT(horizontal, 50);
    EXPECT_LT(horizontal, 150);
}

TEST(HitDamageTest, SwitchingAFeatureOffChangesNoDraw) {
    BulletConfig on;
    on.isActiveAxisRandom = true;
    on.isActiveDamageRandom = true;
    // Opens the cut band, so that the compared cut shares depend on the random numbers.
    on.maxRandomCutRadiusPercent = 0.5f;
    BulletConfig off = on;
    off.isActiveAxisRandom = false;
    off.isActiveDamageRandom = false;
    Veltra::Random first(7);
    // The same seed as the first, so any difference between the two results comes from the
    // switches alone.
    Veltra::Random second(7);

    const HitDraws a = HitDraws::Draw(on, first);
    const HitDraws b = HitDraws::Draw(off, second);

    EXPECT_EQ(a.axes, b.axes);
    EXPECT_EQ(a.cutRadiusPercent, b.cutRadiusPercent);
    // The next number shows whether both generators have moved on equally far. A draw skipped for
    // a disabled feature would shift every later shot, even if the values above agreed.
    EXPECT_EQ(first.NextUInt(), second.NextUInt());
}

}  // namespace
}  // namespace Ferrox::Weapons
