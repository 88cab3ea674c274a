// Reading a projectile kind's configuration, and the kinds the game ships.

#include <string>

#include <gtest/gtest.h>

#include "combat/BulletConfig.h"
#include "support/LogCapture.h"

namespace Ferrox::Weapons {
namespace {

using ObjectPool::PooledObjectType;

// Each test gets a fresh fixture and so a log of its own: messages from one case cannot satisfy
// the check of another.
class BulletConfigTest : public ::testing::Test {
protected:
    Veltra::Testing::LogCapture log;
};

// The text leaves out lifeTime, so the 2 seconds checked at the end can only come from the
// default.
TEST_F(BulletConfigTest, ReadsEveryMemberAndKeepsDefaultsForTheMissingOnes) {
    const auto config = BulletConfig::FromText(
        R"({"speed": 40, "forceStrength": 300, "explosionVfxObjectType": "RocketExplosionVfx",
            "isActiveDamageRandom": true, "minRandomDamagePercent": 0.25})",
        "Bullets/Test");

    ASSERT_TRUE(config.has_value()) << log;
    // Exact comparison works here because 40, 300, 0.25 and 2 all have exact float values.
    EXPECT_EQ(config->Speed(), 40.0f);
    EXPECT_EQ(config->ForceStrength(), 300.0f);
    EXPECT_EQ(config->ExplosionVfxObjectType(), PooledObjectType::RocketExplosionVfx);
    EXPECT_TRUE(config->isActiveDamageRandom);
    EXPECT_EQ(config->minRandomDamagePercent, 0.25f);
    EXPECT_EQ(config->LifeTime(), 2.0f) << "the default lifetime";
}

// One text that must be refused. The name becomes part of the test's name, so it has to be unique
// and made of characters GoogleTest accepts there; the message is looked for in the log as an
// error.
struct RefusedCase {
    const char* name;
    const char* text;
    const char* message;
};

class BulletConfigRefusedTest : public BulletConfigTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(BulletConfigRefusedTest, AConfigurationThatCannotFlyIsRefusedNamingTheFile) {
    // The path given here is what each expected message quotes, which ties the error to the
    // configuration that caused it.
    EXPECT_FALSE(BulletConfig::FromText(GetParam().text, "Bullets/Broken").has_value());
    EXPECT_TRUE(log.Contains(Veltra::LogType::Error, GetParam().message)) << log;
}

// Each case breaks one rule and keeps the rest valid: the lifetime and range cases carry a speed
// of 40, so the speed check cannot be what refuses them. NoSpeed expects the same "not 0" message
// as ZeroSpeed, because a missing speed reads as 0 and, unlike lifeTime, has no usable default.
// The range cases give both ends, so they do not depend on default percentages.
INSTANTIATE_TEST_SUITE_P(
    Refused, BulletConfigRefusedTest,
    ::testing::Values(
        RefusedCase{"ZeroSpeed", R"({"speed": 0})",
                    "BulletConfig \"Bullets/Broken\": speed must be a finite number above 0, not 0; the kind is not "
                    "loaded."},
        RefusedCase{"NegativeSpeed", R"({"speed": -3.5})",
                    "BulletConfig \"Bullets/Broken\": speed must be a finite number above 0, not -3.5; the kind is "
                    "not loaded."},
        RefusedCase{"NoSpeed", R"({"lifeTime": 1})",
                    "BulletConfig \"Bullets/Broken\": speed must be a finite number above 0, not 0; the kind is not "
                    "loaded."},
        RefusedCase{"NegativeLifeTime", R"({"speed": 40, "lifeTime": -1})",
                    "BulletConfig \"Bullets/Broken\": lifeTime must be a finite number of seconds above 0, not -1; "
                    "the kind is not loaded."},
        RefusedCase{"LeastDamageAboveTheMost",
                    R"({"speed": 40, "minRandomDamagePercent": 0.9, "maxRandomDamagePercent": 0.5})",
                    "BulletConfig \"Bullets/Broken\": minRandomDamagePercent 0.9 is above maxRandomDamagePercent "
                    "0.5; the kind is not loaded."},
        RefusedCase{"SmallestCutAboveTheLargest",
                    R"({"speed": 40, "minRandomCutRadiusPercent": 0.4, "maxRandomCutRadiusPercent": 0.1})",
                    "BulletConfig \"Bullets/Broken\": minRandomCutRadiusPercent 0.4 is above "
                    "maxRandomCutRadiusPercent 0.1; the kind is not loaded."},
        RefusedCase{"Truncated", R"({"speed": 40, "lifeT)",
                    "BulletConfig \"Bullets/Broken\": the text is no JSON object; the kind is not loaded."},
        RefusedCase{"NotJson", "speed: 4",
                    "BulletConfig \"Bullets/Broken\": the text is no JSON object; the kind is not loaded."}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The text is valid JSON, but speed is a string, so this refusal is about the member's type and
// not about parsing or range.
TEST_F(BulletConfigTest, AMemberOfTheWrongKindIsRefusedWithItsName) {
    EXPECT_FALSE(BulletConfig::FromText(R"({"speed": "fast"})", "Bullets/Broken").has_value());
    // Exactly one error: the wrong type must not also set off the complaint about a speed of 0.
    // Being an assertion, it also stops the test before the index below could read an empty list.
    ASSERT_EQ(log.Messages(Veltra::LogType::Error).size(), 1u) << log;
    // Looks only for the member's name, which leaves the rest of the wording free to change.
    EXPECT_NE(log.Messages(Veltra::LogType::Error)[0].find("speed"), std::string::npos) << log;
}

class ShippedBulletConfigTest : public BulletConfigTest, public ::testing::WithParamInterface<PooledObjectType> {};

TEST_P(ShippedBulletConfigTest, EveryProjectileKindShipsAConfigurationThatLoads) {
    // Goes through the same path lookup and loading by kind instead of a text in the test, so a
    // missing or refused configuration fails here with the log printed.
    const auto config = BulletConfig::Load(BulletConfig::ResourcePathOf(GetParam()));

    ASSERT_TRUE(config.has_value()) << log;
    EXPECT_GT(config->ForceStrength(), 0.0f);
    EXPECT_LE(config->maxRandomCutRadiusPercent, 1.0f) << "a cut of 1 would damage nothing";
}

// The kinds are listed by hand: a new projectile kind is not checked until it is added here.
// NameOf labels each case, so a failure names its kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShippedBulletConfigTest,
    ::testing::Values(PooledObjectType::CannonBullet01, PooledObjectType::CannonBullet02,
                      PooledObjectType::CannonBullet03, PooledObjectType::MinigunBullet01,
                      PooledObjectType::MinigunBullet02, PooledObjectType::MinigunBullet03,
                      PooledObjectType::RocketBullet01, PooledObjectType::RocketBullet02,
                      PooledObjectType::RocketBullet03),
    [](const auto& caseInfo) { return ObjectPool::NameOf(caseInfo.param); });

}  // namespace
}  // namespace Ferrox::Weapons
