// The upgrades file: what the shipped one offers a new player, and one clear error, naming
// the file and the entry, for each way a file can be broken.

#include <string>

#include <gtest/gtest.h>

#include "combat/CombatNames.h"
#include "progression/BrokenConfig.h"
#include "progression/ProgressionFixture.h"
#include "progression/UpgradesConfig.h"
#include "support/LogCapture.h"

namespace Ferrox::Testing {
namespace {

using Mecha::UpgradesConfig;

TEST(UpgradesConfigTest, TheShippedFileGivesEveryMechaThreeWeaponsWithShotsAndPricesThatGrow) {
    Veltra::Testing::LogCapture log;
    // Load reads the file the game ships, not the small text the other tests use, so a change to
    // the shipped numbers can fail here.
    const UpgradesConfig config = UpgradesConfig::Load();
    // Loading reports a fault through the log, so an empty log means the shipped file was taken as
    // it stands.
    EXPECT_TRUE(log.Empty()) << log;
    // An empty table would let the loops below pass without checking anything, so the count is
    // asserted first.
    ASSERT_EQ(config.upgradesData.Count(), 3u);
    // The first mecha is the one a new player starts with.
    EXPECT_EQ(config.FirstMecha(), MechaType::Small);
    for (const auto& [mecha, weapons] : config.upgradesData) {
        EXPECT_EQ(weapons.Count(), 3u) << Weapons::NameOf(mecha);
        for (const auto& [weapon, offer] : weapons) {
            // Starts at 1 to compare each level with the one below it. Prices must rise strictly,
            // so two equal prices fail, while the power of a shot may stay the same from one level
            // to the next.
            for (std::size_t level = 1; level < offer.upgradesData.size(); ++level) {
                EXPECT_GT(offer.upgradesData[level].price, offer.upgradesData[level - 1].price);
                EXPECT_GE(offer.upgradesData[level].weaponData.ammoPower,
                          offer.upgradesData[level - 1].weaponData.ammoPower);
            }
        }
    }
    // A first level of the small mecha costs what a level or two pays; the last mecha's
    // offer is a closed placeholder.
    EXPECT_LE(config.upgradesData.Get(MechaType::Small).Get(WeaponType::Minigun).upgradesData[1].price, 150);
    // The purchase entries form a chain, Small to Medium to Large, and Large's closed entry ends
    // it.
    EXPECT_TRUE(config.mechaPurchaseData.Get(MechaType::Large).isMaxMecha);
    EXPECT_EQ(config.mechaPurchaseData.Get(MechaType::Small).GetNewMechaType(), MechaType::Medium);
    EXPECT_EQ(config.mechaPurchaseData.Get(MechaType::Medium).GetNewMechaType(), MechaType::Large);
}

// Each parameter holds one way to break the file and the text of the error expected for it.
class BrokenUpgradesConfigTest : public testing::TestWithParam<BrokenConfigCase> {};

TEST_P(BrokenUpgradesConfigTest, IsRefusedWithOneErrorNamingTheFileAndEntry) {
    // Most cases change one place in the small test configuration, so the error can be traced to
    // that change; the others bring a short document of their own. The error must also say what
    // follows from it: the upgrades are off.
    ExpectRefusedWithOneError<UpgradesConfig>(SmallConfigText(), GetParam(), "UpgradesConfig", "the upgrades are off.");
}

// Errors give the path to the entry, with levels counted from 0: levels[1] is the second level.
// The numbers past 32 bits would wrap to plausible values if cut down, 4294967297 to 1 and
// 4294967296 to 0, so they must be refused before narrowing. 1e300 fits a double but not a float.
// OfferForAMechaWithoutWeapons renames Large's weapon table, so Medium's offer leads to a mecha
// without weapons. FirstMechaWithoutWeapons lists Medium ahead of Small: the order in the file
// decides who comes first, and weapons on a later mecha do not make up for it.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenUpgradesConfigTest,
    testing::Values(
        BrokenConfigCase{"NotJson", "{\"mechaPurchaseData\"", "[{\"mechaPurchaseData\"", "the text is no JSON object"},
        BrokenConfigCase{"NoWeaponTable", "", R"({"mechaPurchaseData": {}})",
                   "upgradesData: the table is missing or no object"},
        BrokenConfigCase{"UnknownMechaKey", "\"Medium\": {\"upgradeName\"", "\"Huge\": {\"upgradeName\"",
                   "mechaPurchaseData/Huge: \"Huge\" is no mecha (Small, Medium, Large)"},
        BrokenConfigCase{"UnknownMechaGiven", "\"mechaType\": \"Medium\"", "\"mechaType\": \"Giant\"",
                   "mechaPurchaseData/Small/mechaType: \"Giant\" is no mecha (Small, Medium, Large)"},
        BrokenConfigCase{"UnknownWeapon", "\"Cannon\": {", "\"Laser\": {",
                   "upgradesData/Small/Laser: \"Laser\" is no weapon (Minigun, Cannon, Rocket)"},
        BrokenConfigCase{"NoLevels", "",
                   R"({"mechaPurchaseData": {}, "upgradesData": {"Small": {"Minigun": {"upgradeName": "M", "levels": []}}}})",
                   "upgradesData/Small/Minigun: \"levels\" lists no level"},
        BrokenConfigCase{"NoShot", "\"ammoAmount\": 2,", "\"ammoAmount\": 0,",
                   "upgradesData/Small/Minigun/levels[1]: ammoAmount is below 1: the weapon has no shot"},
        BrokenConfigCase{"NegativePrice", "\"price\": 300", "\"price\": -300",
                   "upgradesData/Small/Minigun/levels[3]: the price -300 is below 0"},
        BrokenConfigCase{"PriceNotANumber", "\"price\": 1000", "\"price\": \"a lot\"",
                   "mechaPurchaseData/Small: \"price\" is no number"},
        BrokenConfigCase{"Truncated", "", R"({"mechaPurchaseData": {"Small": {"upgradeName")", "the text is no JSON object"},
        BrokenConfigCase{"PriceBeyond32Bits", "\"price\": 1000", "\"price\": 4294967297",
                   "mechaPurchaseData/Small: \"price\" must be a whole number from -2147483648 to 2147483647, not "
                   "4294967297"},
        BrokenConfigCase{"PriceTooLargeForAnInteger", "\"price\": 1000", "\"price\": 1.5e25",
                   "mechaPurchaseData/Small: \"price\" must be a whole number from -2147483648 to 2147483647, not "
                   "1.5e+25"},
        BrokenConfigCase{"AmmoAmountBeyond32Bits", "\"ammoAmount\": 2,", "\"ammoAmount\": 4294967296,",
                   "upgradesData/Small/Minigun/levels[1]: \"ammoAmount\" must be a whole number from -2147483648 to "
                   "2147483647, not 4294967296"},
        BrokenConfigCase{"AmmoPowerTooLargeForAFloat", "\"ammoPower\": ", "\"ammoPower\": 1e300, \"ammoRadius\": ",
                   "upgradesData/Small/Minigun/levels[0]: \"ammoPower\" is 1e+300, beyond the largest number the "
                   "game holds"},
        BrokenConfigCase{"IconDotDotPath", "\"upgradeName\": \"Max\", ",
                   "\"upgradeName\": \"Max\", \"icon\": \"../../outside\", ",
                   "mechaPurchaseData/Large: \"icon\" \"../../outside\" is not a picture name inside the assets' ui "
                   "folder"},
        BrokenConfigCase{"InactiveIconAbsolutePath", "\"upgradeName\": \"Max\", ",
                   "\"upgradeName\": \"Max\", \"inActiveIcon\": \"/etc/hostname\", ",
                   "mechaPurchaseData/Large: \"inActiveIcon\" \"/etc/hostname\" is not a picture name inside the "
                   "assets' ui folder"},
        BrokenConfigCase{"NoCaption", "\"upgradeName\": \"Max\", ", "",
                   "mechaPurchaseData/Large: \"upgradeName\" is missing"},
        BrokenConfigCase{"OfferForAMechaWithoutWeapons", "\"Large\": {\"Minigun\"", "\"Small\": {\"Minigun\"",
                   "mechaPurchaseData/Medium/mechaType: the mecha \"Large\" has no weapons in upgradesData"},
        BrokenConfigCase{"FirstMechaWithoutWeapons", "", R"({"mechaPurchaseData": {}, "upgradesData": {"Medium": {},
                   "Small": {"Minigun": {"upgradeName": "M", "levels": [{"ammoAmount": 1, "ammoPower": 1,
                   "ammoRadius": 1}]}}}})",
                         "upgradesData/Medium: the first mecha, which a player starts with, has no weapon"},
        BrokenConfigCase{"NoMechaWithWeapons", "", R"({"mechaPurchaseData": {}, "upgradesData": {"Small": {}}})",
                         "upgradesData: no mecha has a weapon"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
