// The numbers of a loaded save brought within what the game can use, each change named.

#include "data/db/SavedNumbers.h"

#include <string>

#include <gtest/gtest.h>

#include "data/db/ProjectData.h"
#include "support/LogCapture.h"

namespace Ferrox::DbTesting {
namespace {

// The saved numbers, what the game goes on with, and what Clamp says it changed.
struct NumbersCase {
    // Becomes the last part of the test's name, so it has to be unique within the list and hold
    // only letters, digits or underscores.
    const char* name;
    int level, money, cannonLevel;
    int keptLevel, keptMoney, keptCannonLevel;
    const char* changes;
};

class SavedNumbersTest : public testing::TestWithParam<NumbersCase> {};

TEST_P(SavedNumbersTest, KeepsWhatTheGameCanUseAndNamesWhatItChanged) {
    const NumbersCase& c = GetParam();
    ProjectData data = ProjectData::Defaults();
    data.levelsDb->currentLevel = c.level;
    data.playerDb->moneyAmount.SetValue(c.money);
    // The cannon level is the one under test. The minigun level sits beside it in the same inner
    // dictionary, so the check that it is still 2 shows that clamping one entry leaves its
    // neighbour alone.
    data.upgradeDb->allUpgrades.Add(MechaType::Medium, {{WeaponType::Minigun, 2}, {WeaponType::Cannon, c.cannonLevel}});
    Veltra::Testing::LogCapture log;

    // Clamp corrects the records in place and returns the description of its changes, which is
    // empty when every number was already usable.
    EXPECT_EQ(SavedNumbers::Clamp(data), c.changes);

    EXPECT_EQ(data.levelsDb->currentLevel, c.keptLevel);
    EXPECT_EQ(data.playerDb->moneyAmount.Value(), c.keptMoney);
    EXPECT_EQ(data.upgradeDb->allUpgrades.Get(MechaType::Medium).Get(WeaponType::Cannon), c.keptCannonLevel);
    EXPECT_EQ(data.upgradeDb->allUpgrades.Get(MechaType::Medium).Get(WeaponType::Minigun), 2);
    EXPECT_TRUE(log.Empty()) << "the caller, which knows the file, gives the warning: " << log;
}

// Changes are listed as level, money, upgrades, joined by "; ", with enum values given as numbers:
// Medium and Cannon are both 1. A cannon level of -5 therefore becomes 0 and reads "allUpgrades
// mecha 1 weapon 1 -5 is now 0". The literal 2147483648 does not fit an int, so the lowest int is
// written as -2147483647 - 1.
INSTANTIATE_TEST_SUITE_P(
    Saves, SavedNumbersTest,
    testing::Values(NumbersCase{"InRange", 14, 1234, 3, 14, 1234, 3, ""},
                    NumbersCase{"AtTheLimits", 0, 0, 0, 0, 0, 0, ""},
                    NumbersCase{"LevelAtItsBound", SavedNumbers::MaxLevel, 5, 1, SavedNumbers::MaxLevel, 5, 1, ""},
                    NumbersCase{"NegativeLevel", -4, 10, 1, 0, 10, 1, "currentLevel -4 is now 0"},
                    NumbersCase{"LevelAtTheTopOfInt", 2147483647, 10, 1, SavedNumbers::MaxLevel, 10, 1,
                                "currentLevel 2147483647 is now 1000000"},
                    NumbersCase{"NegativeMoney", 3, -50, 1, 3, 0, 1, "moneyAmount -50 is now 0"},
                    NumbersCase{"NegativeUpgradeLevel", 3, 10, -5, 3, 10, 0,
                                "allUpgrades mecha 1 weapon 1 -5 is now 0"},
                    NumbersCase{"EverythingAtOnce", -2147483647 - 1, -2147483647 - 1, -1, 0, 0, 0,
                                "currentLevel -2147483648 is now 0; "
                                "moneyAmount -2147483648 is now 0; allUpgrades mecha 1 weapon 1 -1 is now 0"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Ferrox::DbTesting
