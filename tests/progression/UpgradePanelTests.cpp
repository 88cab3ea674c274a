// The upgrade panel: each button's mode from the offer, its price and the money; refreshes on
// every money change and after every upgrade; the buttons following a mecha purchase; and an
// ad outcome that arrives after the panel is gone.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/ProgressionFixture.h"
#include "progression/UpgradeTemplates.h"
#include "progression/UpgradeViewController.h"

namespace Ferrox::Testing {
namespace {

class UpgradePanelTest : public ProgressionFixture {
protected:
    UpgradePanelTest() { UpgradeTemplates::Register(GetEngine().GetTemplates()); }

    UpgradeViewController& Panel() {
        controller->Setup();
        Veltra::SceneObject* root = GetEngine().GetTemplates().Instantiate(UpgradeTemplates::UpgradePanel);
        panel = root->GetComponent<UpgradeViewController>();
        panel->Setup();
        return *panel;
    }
    UpgradeButton& Button(std::size_t index) const { return *panel->Buttons().at(index).first.Get(); }
    bool Clickable(std::size_t index) const { return Button(index).button->Clickable(); }
    // What a finger lifted over a clickable button raises.
    void Click(std::size_t index) {
        ASSERT_TRUE(Clickable(index)) << "button " << index;
        Button(index).button->Click().Notify();
    }
    std::vector<MechaType> OfferMechas() const {
        std::vector<MechaType> mechas;
        for (const auto& [button, offer] : panel->Buttons()) mechas.push_back(offer->mechaType);
        return mechas;
    }

    UpgradeViewController* panel = nullptr;
};

// The minigun (button 1) at `level`, or the purchase-only mecha offer (button 0, price 1000).
struct ModeCase {
    const char* name;
    std::size_t button;
    int level;
    int money;
    UpgradeButtonType type;
    bool clickable;
};

class ButtonModeTest : public UpgradePanelTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(ButtonModeTest, TheModeFollowsThePriceTheMoneyAndTheOffer) {
    const ModeCase& c = GetParam();
    upgradeDb->allUpgrades.Set(MechaType::Small, {{WeaponType::Minigun, c.level}});
    playerDb->moneyAmount.SetValue(c.money);
    Panel();
    EXPECT_EQ(Button(c.button).ButtonType(), c.type);
    EXPECT_EQ(Button(c.button).CanUpgrade(), c.clickable);
    EXPECT_EQ(Clickable(c.button), c.clickable);
    EXPECT_EQ(Button(c.button).blackoutObject->ActiveSelf(), c.type == UpgradeButtonType::Max);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ButtonModeTest,
    testing::Values(ModeCase{"Affordable", 1, 0, 200, UpgradeButtonType::Purchase, true},
                    ModeCase{"PriceEqualsMoney", 1, 0, 100, UpgradeButtonType::Purchase, true},
                    ModeCase{"TooExpensive", 1, 1, 100, UpgradeButtonType::Rewarded, true},
                    ModeCase{"PurchaseOnlyTooExpensive", 0, 0, 40, UpgradeButtonType::Purchase, false},
                    ModeCase{"PurchaseOnlyAffordable", 0, 0, 1500, UpgradeButtonType::Purchase, true},
                    ModeCase{"LastLevel", 1, 3, 5000, UpgradeButtonType::Max, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(UpgradePanelTest, OneButtonPerOfferTheNextMechaFirst) {
    Panel();
    ASSERT_EQ(panel->Buttons().size(), 4u);
    EXPECT_EQ(Button(0).label->GetText(), "Medium mecha");
    EXPECT_EQ(Button(3).label->GetText(), "Rocket");
}

TEST_F(UpgradePanelTest, AfterAnAdUpgradeTheSameButtonShowsItsPriceEvenWhenItCannotBeAfforded) {
    playerDb->moneyAmount.SetValue(50);
    Panel();
    ASSERT_EQ(Button(1).ButtonType(), UpgradeButtonType::Rewarded);
    Click(1);
    FinishAd(true);
    EXPECT_EQ(Level(MechaType::Small, WeaponType::Minigun), 1);
    EXPECT_EQ(Button(1).ButtonType(), UpgradeButtonType::Purchase);
    EXPECT_FALSE(Clickable(1));
    EXPECT_EQ(Button(1).priceText->GetText(), "200");
    // The other weapons are still offered for an ad.
    EXPECT_EQ(Button(2).ButtonType(), UpgradeButtonType::Rewarded);
}

TEST_F(UpgradePanelTest, AfterAPurchaseTheButtonMayBeOfferedForAnAdAgain) {
    playerDb->moneyAmount.SetValue(250);
    Panel();
    Click(1);
    EXPECT_EQ(playerDb->moneyAmount.Value(), 150);
    EXPECT_EQ(Button(1).ButtonType(), UpgradeButtonType::Rewarded);
}

TEST_F(UpgradePanelTest, EveryMoneyChangeRefreshesEveryButton) {
    playerDb->moneyAmount.SetValue(0);
    Panel();
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(Button(i).ButtonType(), UpgradeButtonType::Rewarded);
    playerDb->moneyAmount.SetValue(150);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(Button(i).ButtonType(), UpgradeButtonType::Purchase);
}

TEST_F(UpgradePanelTest, BuyingTheNextMechaGivesTheButtonsItsOffersAndSurplusButtonsGo) {
    controller->upgradesConfig.upgradesData.Get(MechaType::Medium).Remove(WeaponType::Rocket);
    playerDb->moneyAmount.SetValue(1500);
    Panel();
    const Veltra::Handle<Veltra::SceneObject> fourth = Button(3).GetSceneObject();
    Click(0);
    EXPECT_EQ(playerDb->currentMechaType, MechaType::Medium);
    EXPECT_EQ(OfferMechas(), (std::vector<MechaType>{MechaType::Medium, MechaType::Medium, MechaType::Medium}));
    EXPECT_EQ(Button(0).label->GetText(), "Large mecha");
    Step();
    EXPECT_FALSE(fourth.IsAlive());
}

TEST_F(UpgradePanelTest, AMechaWithMoreOffersThanTheLastGetsTheButtonsItNeeds) {
    controller->upgradesConfig.upgradesData.Get(MechaType::Small).Remove(WeaponType::Rocket);
    controller->upgradesConfig.upgradesData.Get(MechaType::Small).Remove(WeaponType::Cannon);
    playerDb->moneyAmount.SetValue(1500);
    Panel();
    ASSERT_EQ(panel->Buttons().size(), 2u);
    Click(0);
    EXPECT_EQ(OfferMechas(), std::vector<MechaType>(4, MechaType::Medium));
    EXPECT_EQ(Button(3).label->GetText(), "Rocket");
    Click(3);
    EXPECT_EQ(Level(MechaType::Medium, WeaponType::Rocket), 1);
}

TEST_F(UpgradePanelTest, AnAdOutcomeAfterThePanelIsGoneUpgradesButRefreshesNoPanel) {
    playerDb->moneyAmount.SetValue(0);
    Panel();
    Click(1);
    Veltra::Object::Destroy(panel->GetSceneObject());
    Step();
    FinishAd(true);
    EXPECT_EQ(Level(MechaType::Small, WeaponType::Minigun), 1);
    playerDb->moneyAmount.SetValue(10);
}

}  // namespace
}  // namespace Ferrox::Testing
