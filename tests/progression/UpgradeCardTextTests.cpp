// What the upgrade cards say their offers give: a table of cards over a configuration with
// the shipped game's kind of figures (a minigun whose levels raise rounds and damage, a
// cannon whose one upgrade raises only damage, a rocket whose one upgrade raises only its
// reach, and a next mecha 30 % stronger level for level), and a next mecha whose gains are
// too uneven to be one figure.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "progression/UpgradeCardText.h"
#include "progression/UpgradePanelFixture.h"

namespace Ferrox::Testing {
namespace {

// Small: minigun 150/4/0.9, 165/4.6/0.95, 182/5.29/0.99; cannon 30/12 then 30/13.8; rocket
// reach 2.6 then 2.73. Medium: the same levels, every figure 1.3 times as much; Large: the
// last mecha, whose purchase offer is the closed placeholder.
std::string CardConfigText() {
    return R"({"mechaPurchaseData": {
        "Small": {"upgradeName": "Medium mecha", "price": 2500, "mechaType": "Medium", "isOnlyPurchaseUpgrade": true},
        "Medium": {"upgradeName": "Large mecha", "price": 9000, "mechaType": "Large", "isOnlyPurchaseUpgrade": true},
        "Large": {"upgradeName": "Max mecha", "price": 0, "mechaType": "Large", "isMaxMecha": true}},
      "upgradesData": {
        "Small": {
          "Minigun": {"upgradeName": "Minigun", "levels": [
            {"price": 0, "ammoAmount": 150, "ammoPower": 4.0, "ammoRadius": 0.9},
            {"price": 80, "ammoAmount": 165, "ammoPower": 4.6, "ammoRadius": 0.95},
            {"price": 150, "ammoAmount": 182, "ammoPower": 5.29, "ammoRadius": 0.99}]},
          "Cannon": {"upgradeName": "Cannon", "levels": [
            {"price": 0, "ammoAmount": 30, "ammoPower": 12.0, "ammoRadius": 1.6},
            {"price": 80, "ammoAmount": 30, "ammoPower": 13.8, "ammoRadius": 1.6}]},
          "Rocket": {"upgradeName": "Rocket", "levels": [
            {"price": 0, "ammoAmount": 15, "ammoPower": 18.0, "ammoRadius": 2.6},
            {"price": 80, "ammoAmount": 15, "ammoPower": 18.0, "ammoRadius": 2.73}]}},
        "Medium": {
          "Minigun": {"upgradeName": "Minigun", "levels": [
            {"price": 0, "ammoAmount": 195, "ammoPower": 5.2, "ammoRadius": 1.17},
            {"price": 600, "ammoAmount": 215, "ammoPower": 5.98, "ammoRadius": 1.24}]},
          "Cannon": {"upgradeName": "Cannon", "levels": [
            {"price": 0, "ammoAmount": 39, "ammoPower": 15.6, "ammoRadius": 2.08},
            {"price": 600, "ammoAmount": 39, "ammoPower": 17.94, "ammoRadius": 2.08}]}},
        "Large": {
          "Minigun": {"upgradeName": "Minigun", "levels": [
            {"price": 0, "ammoAmount": 255, "ammoPower": 6.8, "ammoRadius": 1.35}]}}}})";
}

class UpgradeCardTest : public UpgradePanelTest {
protected:
    UpgradeCardTest() { controller->upgradesConfig = *Mecha::UpgradesConfig::FromText(CardConfigText(), "Cards"); }
};

struct CardCase {
    const char* name;
    MechaType mecha;
    int minigunLevel;
    std::size_t button;
    const char* level;
    std::vector<std::string> figures;
};

class CardTextTest : public UpgradeCardTest, public testing::WithParamInterface<CardCase> {};

TEST_P(CardTextTest, TheCardSaysWhatItsOfferGives) {
    const CardCase& c = GetParam();
    playerDb->currentMechaType = c.mecha;
    upgradeDb->allUpgrades.Set(c.mecha, {{WeaponType::Minigun, c.minigunLevel}});
    playerDb->moneyAmount.SetValue(100);
    Panel();
    EXPECT_EQ(LevelLine(c.button), c.level);
    std::vector<std::string> shown;
    for (std::size_t row = 0; row < Button(c.button).figureRows.size(); ++row)
        if (std::string line = Figure(c.button, row); !line.empty()) shown.push_back(line);
    EXPECT_EQ(shown, c.figures);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardTextTest,
    testing::Values(
        CardCase{"MinigunFirstLevel", MechaType::Small, 0, 1, "LVL 1", {"150 > 165 rounds", "4 > 4.6 damage"}},
        CardCase{"MinigunMidLevel", MechaType::Small, 1, 1, "LVL 2", {"165 > 182 rounds", "4.6 > 5.3 damage"}},
        CardCase{"MinigunLastLevel", MechaType::Small, 2, 1, "LVL 3", {"182 rounds", "5.3 damage"}},
        CardCase{"CannonRaisesOnlyDamage", MechaType::Small, 0, 2, "LVL 1", {"12 > 13.8 damage"}},
        CardCase{"RocketRaisesOnlyReach", MechaType::Small, 0, 3, "LVL 1", {"2.6 > 2.73 reach"}},
        CardCase{"NextMecha", MechaType::Small, 0, 0, "", {"+30% rounds", "+30% damage"}},
        CardCase{"MediumMechaMinigun", MechaType::Medium, 0, 1, "LVL 1", {"195 > 215 rounds", "5.2 > 6 damage"}},
        CardCase{"LastMechaPlaceholder", MechaType::Large, 0, 0, "", {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(UpgradeCardTest, AWeaponAtItsLastLevelIsClosedAndSaysWhatItEndsWith) {
    upgradeDb->allUpgrades.Set(MechaType::Small, {{WeaponType::Minigun, 2}});
    Panel();
    EXPECT_EQ(Button(1).ButtonType(), UpgradeButtonType::Max);
    EXPECT_TRUE(Button(1).blackoutObject->ActiveSelf());
    EXPECT_EQ(Figure(1, 0), "182 rounds");
}

TEST_F(UpgradeCardTest, AnUpgradeMovesTheCardOnToTheNextLevel) {
    playerDb->moneyAmount.SetValue(500);
    Panel();
    Click(1);
    EXPECT_EQ(LevelLine(1), "LVL 2");
    EXPECT_EQ(Figure(1, 0), "165 > 182 rounds");
}

TEST_F(UpgradeCardTest, ANextMechaWhoseGainsAreUnevenGivesNoFigureForThem) {
    // Medium's minigun now carries twice the rounds, its cannon 1.3 times: no one number.
    Mecha::WeaponUpgradeEntityConfig& minigun =
        controller->upgradesConfig.upgradesData.Get(MechaType::Medium).Get(WeaponType::Minigun);
    minigun.upgradesData[0].weaponData.ammoAmount = 300;
    Panel();
    EXPECT_EQ(Figure(0, 0), "+30% damage");
    EXPECT_EQ(Figure(0, 1), "");
}

TEST(UpgradeCardTextLine, AFigureReadsAsOneLineWithTheArrowBetweenItsValues) {
    EXPECT_EQ(UpgradeCardText::Line({"150", "165", "rounds"}), "150 > 165 rounds");
    EXPECT_EQ(UpgradeCardText::Line({"220", "", "rounds"}), "220 rounds");
}

}  // namespace
}  // namespace Ferrox::Testing
