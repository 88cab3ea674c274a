// The weapon session and its panel: ammunition handed out at every start, a weapon running
// dry moving the session on, the end of all ammunition, taps on the buttons, and what the
// buttons show.

#include <string>

#include <gtest/gtest.h>

#include "combat/CombatHudTemplates.h"
#include "combat/MechaFixture.h"
#include "combat/SessionManager.h"
#include "combat/WeaponViewButton.h"
#include "combat/WeaponViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ferrox::Testing {
namespace {

using Weapons::SessionManager;
using Weapons::WeaponViewButton;
using Weapons::WeaponViewController;

// Runs a whole weapon session against a real panel: the record says how many rounds each weapon
// gets, the session hands them out at the start, and each change of ammunition updates the buttons
// or moves the session to the next weapon. Setup happens once in the constructor, while Start
// builds a panel and begins a session, and a test may call it again for the next one. Tests then
// fire a weapon dry through the bus or tap a button, and check the record, the current player and
// the button states against each other.
class SessionTest : public MechaFixture {
protected:
    SessionTest() {
        canvas_ = &MainScene().CreateObject("Hud").AddComponent<Veltra::Canvas>();
        session = &MainScene().CreateObject("Session").AddComponent<SessionManager>();
        session->AmmoEmptyCallback().Subscribe([this] { ++ammoEmpty; });
        // Small amounts, so that a weapon runs dry within a few frames. They are set ahead of
        // Setup, which already places a mecha from the record.
        playerDb->currentMechaWeaponData.Set(WeaponType::Minigun, {3, 10.0f, 1.0f});
        playerDb->currentMechaWeaponData.Set(WeaponType::Cannon, {2, 20.0f, 2.0f});
        session->Setup(*loader);
    }

    // A fresh panel, as the in-game screen builds one for each session, then the start.
    WeaponViewController& Start() {
        Veltra::SceneObject* object = GetEngine().GetTemplates().Instantiate(Weapons::CombatHudTemplates::WeaponPanel,
                                                                             &canvas_->GetSceneObject());
        // The panel has to exist before the session starts, since the start fills its buttons.
        // After a second Start this pointer, and so ButtonOf, refers to the newer panel.
        panel = object->GetComponent<WeaponViewController>();
        session->StartSession();
        return *panel;
    }
    // Valid only after Start; before it panel is null.
    WeaponViewButton& ButtonOf(WeaponType weapon) { return *panel->ButtonOf(weapon); }
    static std::string Label(WeaponViewButton& button) { return button.AmmoText()->GetText(); }
    // Raises the click event itself, past the engine button's pointer handling, so what is tested
    // is how the panel and the session answer a click.
    static void Tap(WeaponViewButton& button) { button.button->Click().Notify(); }

    // Holds the touch until the current weapon has fired its last unit.
    void FireDry() {
        // Set at each call because a change of weapon brings a new mecha with its own shooting
        // settings.
        Shooting().shootingSettings.timeBetweenShoot = 0.0f;
        bus->HandleCrosshairInputStart();
        // Eight frames at one firing each are more than either weapon holds. The touch is left
        // down on purpose, so the frames after the last round show whether the next weapon starts
        // firing.
        Step(8);
    }

    SessionManager* session = nullptr;
    WeaponViewController* panel = nullptr;
    int ammoEmpty = 0;

private:
    Veltra::Canvas* canvas_ = nullptr;
};

TEST_F(SessionTest, SetupPlacesTheRecordsMechaAndAStartHandsOutEveryWeaponsAmmunition) {
    ASSERT_NE(loader->CurrentPlayer(), nullptr);
    EXPECT_EQ(loader->CurrentPlayer()->WeaponType(), WeaponType::Minigun);
    Start();

    EXPECT_EQ(Ammo(WeaponType::Minigun), 3);
    EXPECT_EQ(Ammo(WeaponType::Cannon), 2);
    ASSERT_EQ(panel->ButtonCount(), 2u);
    EXPECT_EQ(Label(ButtonOf(WeaponType::Minigun)), "x3");
    EXPECT_EQ(ButtonOf(WeaponType::Minigun).State(), WeaponState::Selected);
    EXPECT_EQ(ButtonOf(WeaponType::Cannon).State(), WeaponState::Available);
    // The first child is the Minigun's button, so the order on the panel is checked and not only
    // the lookup by weapon.
    EXPECT_EQ(panel->GetSceneObject().GetChild(0).GetComponent<WeaponViewButton>(), &ButtonOf(WeaponType::Minigun))
        << "in the record's order";
}

TEST_F(SessionTest, AWeaponRunningDryIsGreyedAndTheNextOneTakesOverWithoutFiring) {
    Start();
    // A handle, because the switch of weapons destroys this player.
    Veltra::Handle<Weapons::Player> first = loader->CurrentPlayer();
    const Veltra::Sprite greyed = panel->nonActiveWeaponSpritesByTypesData.at(WeaponType::Minigun);
    // Two empty sprites would compare equal below, so the icon must first be known to be there.
    ASSERT_FALSE(greyed.Empty()) << "the shipped greyed icon";

    FireDry();

    EXPECT_EQ(Ammo(WeaponType::Minigun), 0);
    EXPECT_EQ(ButtonOf(WeaponType::Minigun).State(), WeaponState::NotAvailable);
    EXPECT_EQ(ButtonOf(WeaponType::Minigun).icon->GetSprite(), greyed);
    EXPECT_FALSE(ButtonOf(WeaponType::Minigun).IsClickable());
    EXPECT_EQ(playerDb->currentWeaponType, WeaponType::Cannon);
    ASSERT_NE(loader->CurrentPlayer(), nullptr);
    EXPECT_NE(loader->CurrentPlayer(), first.Get());
    EXPECT_EQ(loader->CurrentPlayer()->WeaponType(), WeaponType::Cannon);
    EXPECT_EQ(ButtonOf(WeaponType::Cannon).State(), WeaponState::Selected);
    EXPECT_FALSE(Shooting().IsShooting()) << "the finger still down starts nothing";
    // Three of the eight frames used up the Minigun and the rest passed with the finger down, yet
    // the Cannon still has both rounds.
    EXPECT_EQ(Ammo(WeaponType::Cannon), 2);
    EXPECT_EQ(ammoEmpty, 0);
}

TEST_F(SessionTest, TheLastWeaponRunningDryRaisesAmmoEmptyOnceAndFiringStops) {
    Start();
    FireDry();
    // The first call emptied the Minigun and brought the Cannon, so this one speeds up and empties
    // the Cannon.
    FireDry();
    EXPECT_EQ(Ammo(WeaponType::Cannon), 0);
    // One and not two: a weapon running dry while another still has rounds does not raise the
    // event.
    EXPECT_EQ(ammoEmpty, 1);
    EXPECT_FALSE(Shooting().IsShooting());

    bus->HandleCrosshairInputStart();
    Step(10);
    EXPECT_EQ(ammoEmpty, 1);
    EXPECT_EQ(Ammo(WeaponType::Cannon), 0) << "never below zero";
    EXPECT_EQ(Label(ButtonOf(WeaponType::Cannon)), "x0");
}

TEST_F(SessionTest, TappingTheWeaponInUseKeepsTheMechaAndActivatesItAgain) {
    Start();
    Weapons::Player* placed = loader->CurrentPlayer();
    bus->HandleCrosshairInputUpdate({0.0f, 25.0f, 0.0f});
    Tap(ButtonOf(WeaponType::Minigun));
    EXPECT_EQ(loader->CurrentPlayer(), placed);
    // More than 30 degrees upwards, which a mecha left at its level rest pose would not show.
    EXPECT_GT(Shooting().shootingSettings.rig.weaponAimAnchor->GetTransform().Forward().y, 0.5f)
        << "activated: aims at the last crosshair position";
    EXPECT_EQ(ButtonOf(WeaponType::Minigun).State(), WeaponState::Selected);
}

TEST_F(SessionTest, TappingAnotherWeaponSwitchesTheMechaAndTheButtons) {
    Start();
    Tap(ButtonOf(WeaponType::Cannon));
    EXPECT_EQ(playerDb->currentWeaponType, WeaponType::Cannon);
    EXPECT_EQ(loader->CurrentPlayer()->WeaponType(), WeaponType::Cannon);
    EXPECT_EQ(ButtonOf(WeaponType::Cannon).State(), WeaponState::Selected);
    // The weapon put aside still has its rounds, so it goes back to Available and not to
    // NotAvailable.
    EXPECT_EQ(ButtonOf(WeaponType::Minigun).State(), WeaponState::Available);
}

TEST_F(SessionTest, AGreyedButtonTakesNoTaps) {
    Start();
    FireDry();
    // Tap goes round the engine button's disabled state, so here the click has to be refused
    // further on, by the panel's own check.
    Tap(ButtonOf(WeaponType::Minigun));
    EXPECT_EQ(playerDb->currentWeaponType, WeaponType::Cannon);
    EXPECT_EQ(loader->CurrentPlayer()->WeaponType(), WeaponType::Cannon);
}

TEST_F(SessionTest, TheWeaponInUseAtTheEndIsTheOneTheNextSessionStartsWithAllFullAgain) {
    Start();
    FireDry();  // switched to the cannon on its own
    session->CompleteSession();
    EXPECT_EQ(Ammo(WeaponType::Cannon), 2) << "the weapon in use is refilled";

    // Builds a second panel and starts the same session object again, without another Setup.
    Start();

    EXPECT_EQ(loader->CurrentPlayer()->WeaponType(), WeaponType::Cannon);
    EXPECT_EQ(ButtonOf(WeaponType::Cannon).State(), WeaponState::Selected);
    EXPECT_EQ(ButtonOf(WeaponType::Minigun).State(), WeaponState::Available);
    // This weapon was fired down to 0 in the first session, so 3 shows that a start refills the
    // weapons not in use too.
    EXPECT_EQ(Ammo(WeaponType::Minigun), 3);
    // Two weapons still give two entries after two starts: the states are replaced, not added to.
    EXPECT_EQ(session->WeaponStates().Count(), 2u);
}

TEST_F(SessionTest, AWeaponHandedNothingIsOutFromTheStartAndTheSessionBeginsWithTheNext) {
    // Changed after Setup has placed the Minigun mecha, so it is the start that has to read the
    // amount and move on to the Cannon.
    playerDb->currentMechaWeaponData.Set(WeaponType::Minigun, {0, 10.0f, 1.0f});
    Start();
    EXPECT_EQ(ButtonOf(WeaponType::Minigun).State(), WeaponState::NotAvailable);
    EXPECT_FALSE(ButtonOf(WeaponType::Minigun).IsClickable());
    // The bar shows spent over handed out, which would be 0 / 0 for this weapon.
    EXPECT_EQ(ButtonOf(WeaponType::Minigun).progressBar->FillAmount(), 0.0f) << "empty, not undefined";
    EXPECT_EQ(loader->CurrentPlayer()->WeaponType(), WeaponType::Cannon);
    EXPECT_EQ(ButtonOf(WeaponType::Cannon).State(), WeaponState::Selected);
    EXPECT_EQ(ammoEmpty, 0);
}

// The panel's own check (IsClickable) is not enough: a finger on the screen reaches the
// engine's button, so that must be out of play too.
struct GreyedCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores, as
    // GoogleTest requires.
    const char* name;
    // Handed nothing at the start, rather than run dry by firing.
    bool handedNothing;
};

class GreyedWeaponButtonTest : public SessionTest, public ::testing::WithParamInterface<GreyedCase> {};

TEST_P(GreyedWeaponButtonTest, ItsEngineButtonTakesNoFingers) {
    // The two ways to reach zero need different moments: the record must change before Start hands
    // the rounds out, while firing needs the session running.
    if (GetParam().handedNothing) playerDb->currentMechaWeaponData.Set(WeaponType::Minigun, {0, 10.0f, 1.0f});
    Start();
    if (!GetParam().handedNothing) FireDry();
    Veltra::Button& control = *ButtonOf(WeaponType::Minigun).button;
    int clicks = 0;
    // The test's own subscriber counts clicks directly, whatever the panel does with them.
    const auto token = control.Click().Subscribe([&clicks] { ++clicks; });

    // A full press and release, the path a real finger takes, unlike Tap, which raises the event
    // itself.
    control.OnPointerDown({});
    control.OnPointerUp({}, true);

    EXPECT_EQ(ButtonOf(WeaponType::Minigun).State(), WeaponState::NotAvailable);
    EXPECT_FALSE(control.Clickable());
    EXPECT_FALSE(control.IsInteractable());
    EXPECT_EQ(control.CurrentState(), Veltra::Button::State::Disabled);
    EXPECT_EQ(clicks, 0);
    // The subscriber holds a reference to the local clicks, which ends with this function while
    // the button lives on, so it has to be removed here.
    control.Click().Unsubscribe(token);
}

INSTANTIATE_TEST_SUITE_P(ZeroRounds, GreyedWeaponButtonTest,
                         ::testing::Values(GreyedCase{"HandedNothing", true}, GreyedCase{"RunDry", false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SessionTest, ASessionGoneHearsNoMoreAmmunitionChanges) {
    Start();
    Veltra::Object::DestroyImmediate(session->GetSceneObject());
    // Writes the record directly. With the session alive this would grey the Minigun's button; the
    // state left at Selected shows that nobody passed the change on.
    playerDb->currentAmmoByWeaponData.Set(WeaponType::Minigun, 0);
    EXPECT_EQ(ButtonOf(WeaponType::Minigun).State(), WeaponState::Selected);
    EXPECT_EQ(ammoEmpty, 0);
}

TEST_F(SessionTest, AChangeAfterThePanelClosedLeavesItAlone) {
    Start();
    // The session stays alive and subscribed, so the next change still reaches it with its panel
    // gone. The fixture's panel pointer must not be used after this.
    Veltra::Object::DestroyImmediate(panel->GetSceneObject());
    playerDb->currentAmmoByWeaponData.Set(WeaponType::Minigun, 1);
    EXPECT_TRUE(log.Lines().empty()) << log;
}

// --- a button's display

struct DisplayCase {
    const char* name;
    // Rounds at the start, the amount against which the bar measures.
    int handedOut;
    int left;
    const char* label;
    // The spent share, (handedOut - left) / handedOut, held between 0 and 1.
    float fill;
};

class WeaponButtonDisplayTest : public SessionTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(WeaponButtonDisplayTest, TheLabelCountsWhatIsLeftAndTheBarFillsWithWhatIsSpent) {
    const DisplayCase& c = GetParam();
    Start();
    WeaponViewButton& button = ButtonOf(WeaponType::Minigun);
    // Gives the button its starting amount, which the bar needs before it can be updated. The
    // sprites are left empty because only the label and the bar are checked.
    button.Setup({}, {}, c.handedOut);
    button.UpdateAmmoAmount(c.left);
    button.UpdateProgressBar(c.left);
    EXPECT_EQ(Label(button), c.label);
    EXPECT_FLOAT_EQ(button.progressBar->FillAmount(), c.fill);
}

// FiveUsed gives 5 / 25 = 0.2. With -3 left the share would be 28 / 25, cut to 1, and with 30 left
// it would be -5 / 25, raised to 0. The label is limited only at the bottom: -3 reads x0, but 30
// stays x30. With nothing handed out the bar stays at 0 instead of dividing by zero.
INSTANTIATE_TEST_SUITE_P(Counts, WeaponButtonDisplayTest,
                         ::testing::Values(DisplayCase{"Full", 25, 25, "x25", 0.0f},
                                           DisplayCase{"FiveUsed", 25, 20, "x20", 0.2f},
                                           DisplayCase{"UsedUp", 25, 0, "x0", 1.0f},
                                           DisplayCase{"BelowZeroShowsZeroAndAFullBar", 25, -3, "x0", 1.0f},
                                           DisplayCase{"AboveTheStartIsEmpty", 25, 30, "x30", 0.0f},
                                           DisplayCase{"NothingHandedOut", 0, 0, "x0", 0.0f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
