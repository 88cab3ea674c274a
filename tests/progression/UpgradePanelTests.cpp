// The upgrade panel: each button's mode from the offer, its price and the money; refreshes on
// every money change and after every upgrade; the buttons following a mecha purchase; an ad
// outcome that arrives after the panel is gone; the price or "AD" a card shows staying the
// same from one showing of the menu to the next until the player sees a reason; and the
// confirmation a card plays when its upgrade is taken.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "progression/UpgradeCardText.h"
#include "progression/UpgradePanelFixture.h"
#include "support/HeapAllocations.h"

namespace Ferrox::Testing {
namespace {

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

// Level and money are stored before the panel is built, so the mode checked is the one chosen at
// the first showing, without help from a later money change.
TEST_P(ButtonModeTest, TheModeFollowsThePriceTheMoneyAndTheOffer) {
    const ModeCase& c = GetParam();
    upgradeDb->allUpgrades.Set(MechaType::Small, {{WeaponType::Minigun, c.level}});
    playerDb->moneyAmount.SetValue(c.money);
    Panel();
    EXPECT_EQ(Button(c.button).ButtonType(), c.type);
    EXPECT_EQ(Button(c.button).CanUpgrade(), c.clickable);
    EXPECT_EQ(Clickable(c.button), c.clickable);
    // The blackout marks the last level alone. A purchase the money does not reach is unclickable
    // but not blacked out.
    EXPECT_EQ(Button(c.button).blackoutObject->ActiveSelf(), c.type == UpgradeButtonType::Max);
}

// The minigun costs 100 at level 0 and 200 at level 1, so 100 money just buys the first upgrade,
// while at level 1 the same 100 falls short and the card turns to an ad. The mecha offer does not:
// with 40 money it stays a purchase that cannot be clicked. At level 3 even 5000 money gives Max.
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

// After the ad the minigun is at level 1 and costs 200 against 50 money. By price alone that would
// be an ad again; the card just paid for by an ad shows its price instead.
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

// 250 less 100 leaves 150, short of the 200 for level 2. Paying with money does not hold the card
// at its price as an ad does, so it may offer an ad at once.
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
    // Starts at 1 because button 0 is the mecha offer, which does not turn to an ad when the money
    // is short.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(Button(i).ButtonType(), UpgradeButtonType::Rewarded);
    playerDb->moneyAmount.SetValue(150);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(Button(i).ButtonType(), UpgradeButtonType::Purchase);
}

TEST_F(UpgradePanelTest, BuyingTheNextMechaGivesTheButtonsItsOffersAndSurplusButtonsGo) {
    // Medium is left with its mecha offer and two weapons, three offers for the four buttons Small
    // needed. The change comes before the purchase, because buying is what makes the panel take up
    // Medium's offers.
    controller->upgradesConfig.upgradesData.Get(MechaType::Medium).Remove(WeaponType::Rocket);
    playerDb->moneyAmount.SetValue(1500);
    Panel();
    // Taken before the click, because afterwards the panel no longer lists a fourth button; the
    // handle can still tell whether the object lives.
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
    // Proves that an added button is wired to its offer and not just labelled. The mecha left 500
    // of the 1500, enough to pay for the rocket's first upgrade without an ad.
    Click(3);
    EXPECT_EQ(Level(MechaType::Medium, WeaponType::Rocket), 1);
}

TEST_F(UpgradePanelTest, AnAdOutcomeAfterThePanelIsGoneUpgradesButRefreshesNoPanel) {
    playerDb->moneyAmount.SetValue(0);
    Panel();
    Click(1);
    // The ad is still pending here. The panel goes while the controller lives on, so the outcome
    // must reach the stored level without touching the destroyed panel.
    Veltra::Object::Destroy(panel->GetSceneObject());
    Step();
    FinishAd(true);
    EXPECT_EQ(Level(MechaType::Small, WeaponType::Minigun), 1);
    // One more money change, which would reach a dead panel that was still subscribed. Nothing is
    // asserted after it: the test passes by getting through the call.
    playerDb->moneyAmount.SetValue(10);
}

TEST_F(UpgradePanelTest, ACardOffersTheSameWayAtTheNextShowingWithNothingChanged) {
    playerDb->moneyAmount.SetValue(50);
    Panel();
    ASSERT_EQ(Button(1).ButtonType(), UpgradeButtonType::Rewarded);
    Click(1);
    FinishAd(true);
    ASSERT_EQ(Button(1).ButtonType(), UpgradeButtonType::Purchase);
    // Judged afresh, 200 against 50 money would offer an ad; the card must remember that it showed
    // the price. The second showing below catches a memory that lasts only once.
    ShowAgain();
    EXPECT_EQ(Button(1).ButtonType(), UpgradeButtonType::Purchase) << "the card that showed a price shows it again";
    EXPECT_FALSE(Clickable(1));
    EXPECT_EQ(Button(2).ButtonType(), UpgradeButtonType::Rewarded);
    ShowAgain();
    EXPECT_EQ(Button(1).ButtonType(), UpgradeButtonType::Purchase);
    EXPECT_EQ(Button(2).ButtonType(), UpgradeButtonType::Rewarded);
}

TEST_F(UpgradePanelTest, ACardTurnsFromAdToPriceWhenTheMoneyCrossesThePrice) {
    playerDb->moneyAmount.SetValue(99);
    Panel();
    ASSERT_EQ(Button(1).ButtonType(), UpgradeButtonType::Rewarded);
    ShowAgain();
    EXPECT_EQ(Button(1).ButtonType(), UpgradeButtonType::Rewarded);
    playerDb->moneyAmount.SetValue(100);
    EXPECT_EQ(Button(1).ButtonType(), UpgradeButtonType::Purchase);
    EXPECT_TRUE(Clickable(1));
    ShowAgain();
    EXPECT_EQ(Button(1).ButtonType(), UpgradeButtonType::Purchase);
    playerDb->moneyAmount.SetValue(99);
    EXPECT_EQ(Button(1).ButtonType(), UpgradeButtonType::Rewarded);
}

TEST_F(UpgradePanelTest, AnAdPaidCardKeepsItsPriceUntilItIsBoughtThenMayOfferAnAdAgain) {
    playerDb->moneyAmount.SetValue(50);
    Panel();
    Click(1);
    FinishAd(true);
    ShowAgain();
    // Exactly the price of level 2: the held card becomes clickable, the purchase leaves 0, and
    // the hold ends with it. Level 3 then costs 300, so an ad is offered.
    playerDb->moneyAmount.SetValue(200);
    ASSERT_TRUE(Clickable(1));
    Click(1);
    EXPECT_EQ(playerDb->moneyAmount.Value(), 0);
    ShowAgain();
    EXPECT_EQ(Button(1).ButtonType(), UpgradeButtonType::Rewarded);
}

TEST_F(UpgradePanelTest, AnAdThatFailsLeavesTheCardOfferingTheAd) {
    playerDb->moneyAmount.SetValue(50);
    Panel();
    Click(1);
    FinishAd(false);
    // The level stayed at 0, so the price is still 100. A change to 60 causes a refresh without
    // crossing it, which must not turn the card to a price.
    playerDb->moneyAmount.SetValue(60);
    EXPECT_EQ(Button(1).ButtonType(), UpgradeButtonType::Rewarded);
    ShowAgain();
    EXPECT_EQ(Button(1).ButtonType(), UpgradeButtonType::Rewarded);
}

TEST_F(UpgradePanelTest, APurchaseConfirmsOnItsCardAndTheConfirmationEnds) {
    playerDb->moneyAmount.SetValue(250);
    Panel();
    Click(1);
    UpgradeButton& card = Button(1);
    EXPECT_TRUE(card.ConfirmationPlaying());
    EXPECT_FALSE(Button(2).ConfirmationPlaying());
    EXPECT_TRUE(card.gainText->GetSceneObject().ActiveSelf());
    EXPECT_EQ(card.gainText->GetText(), UpgradeCardText::WeaponGain);
    EXPECT_TRUE(card.flashImage->GetSceneObject().ActiveSelf());
    Step(6);
    EXPECT_GT(card.GetComponent<Veltra::RectTransform>()->Scale().x, 1.0f) << "the card pops";
    // Enough frames for the whole confirmation to end. The scale must be back at 1, or the card
    // would stay enlarged.
    Step(90);
    EXPECT_FALSE(card.ConfirmationPlaying());
    EXPECT_FALSE(card.gainText->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(card.flashImage->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(card.GetComponent<Veltra::RectTransform>()->Scale().x, 1.0f);
}

TEST_F(UpgradePanelTest, ARefusedTapConfirmsNothing) {
    playerDb->moneyAmount.SetValue(40);
    Panel();
    // The purchase-only mecha the money does not reach: a tap that gets through is refused.
    Button(0).button->Click().Notify();
    EXPECT_FALSE(Button(0).ConfirmationPlaying());
    EXPECT_EQ(playerDb->currentMechaType, MechaType::Small);
    Step(3);
    EXPECT_FALSE(Button(0).gainText->GetSceneObject().ActiveSelf());
}

TEST_F(UpgradePanelTest, AnAdUpgradeConfirmsOnceTheAdIsWatchedAndAFailedOneNever) {
    playerDb->moneyAmount.SetValue(0);
    Panel();
    Click(1);
    EXPECT_FALSE(Button(1).ConfirmationPlaying()) << "not while the ad plays";
    FinishAd(true);
    EXPECT_TRUE(Button(1).ConfirmationPlaying());
    Click(2);
    FinishAd(false);
    EXPECT_FALSE(Button(2).ConfirmationPlaying());
}

TEST_F(UpgradePanelTest, BuyingTheNextMechaConfirmsOnItsCard) {
    playerDb->moneyAmount.SetValue(1500);
    Panel();
    Click(0);
    // The purchase also hands the buttons Medium's offers; the confirmation must survive that
    // change on its card.
    EXPECT_TRUE(Button(0).ConfirmationPlaying());
    EXPECT_EQ(Button(0).gainText->GetText(), UpgradeCardText::MechaGain);
}

TEST_F(UpgradePanelTest, AConfirmationPlaysWithoutAllocatingFrameByFrame) {
    playerDb->moneyAmount.SetValue(1000);
    Panel();
    Click(1);
    Step(2);
    // Where allocations cannot be counted, a count of zero would prove nothing.
    ASSERT_TRUE(Veltra::Testing::HeapAllocationsCanBeCounted());
    Veltra::Testing::HeapAllocationCount count;
    Step(20);
    EXPECT_EQ(count.Count(), 0u);
    // Still playing after 22 frames, so the 20 counted ones all belong to the confirmation.
    EXPECT_TRUE(Button(1).ConfirmationPlaying());
}

}  // namespace
}  // namespace Ferrox::Testing
