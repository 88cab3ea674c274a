// The HUD widgets on the interface toolkit: money displays and their binding, the
// multiplier and clip displays, the default button's callback list, the vibration
// switch and its stored setting, the safe-area panel, the overlay's registration and
// the confetti routine.

#include <memory>

#include <gtest/gtest.h>

#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/UiFixture.h"
#include "platform/window/Screen.h"
#include "widgets/ClipView.h"
#include "widgets/ConfettiAnimation.h"
#include "widgets/DefaultButton.h"
#include "widgets/MultiplierCurrencyArea.h"
#include "widgets/OverlayController.h"
#include "widgets/SafeArea.h"
#include "widgets/VibrationsButton.h"

namespace Ferrox::Testing {
namespace {

using General::Mediator::MC;
using Veltra::RectTransform;
using Veltra::Text;
using Veltra::Vector2;

// Drives the HUD widgets as components on scene objects and checks the text, sprites, anchors and
// children they produce. A test adds an element, attaches the component, fills its public fields,
// then steps the engine or writes the bound value and reads the result. The component registry and
// the screen size are shared by all tests, so this fixture resets both around each one. The
// fixtures for the vibration switch, the safe area and the confetti build on it and rely on that
// fresh state.
class HudWidgetTest : public Veltra::Testing::UiFixture {
protected:
    // Clearing the registry here as well keeps out anything left by a test that ran before this
    // fixture.
    HudWidgetTest() {
        MC::ResetForTesting();
        Veltra::Screen::SetSize(1920, 1080);
    }
    ~HudWidgetTest() override {
        MC::ResetForTesting();
        Veltra::Screen::Reset();
    }
    Text& AddLabel(const char* name) { return AddElement(name).GetSceneObject().AddComponent<Text>(); }
};

// Amounts are cut off, not rounded: 25999 gives 25.9k, not 26k. The binding has to last exactly as
// long as the component.
TEST_F(HudWidgetTest, BoundMoneyDisplayShowsEveryWriteUntilItIsDestroyed) {
    SerializedObservableData<int> money;
    money.SetValue(1234);
    Text& label = AddLabel("Money");
    auto& area = label.GetSceneObject().AddComponent<CurrencyArea>();
    area.currencyText = &label;
    area.Init(money);
    EXPECT_EQ(label.GetText(), "1.2k");
    money.SetValue(25999);
    EXPECT_EQ(label.GetText(), "25.9k");
    // Overwriting the label shows that writing an equal value still notifies; otherwise the
    // scribble would stay.
    label.SetText("scribbled");
    money.SetValue(25999);
    EXPECT_EQ(label.GetText(), "25.9k");

    // Only the component goes, not its scene object, so the label can still be read. The step lets
    // the destruction take effect before the next write, and the subscriber count shows that no
    // callback is left behind.
    GetWorld().Destroy(area);
    Step();
    money.SetValue(5);
    EXPECT_EQ(label.GetText(), "25.9k");
    EXPECT_EQ(money.DataChanged().Count(), 0u);
}

TEST_F(HudWidgetTest, FixedAmountShowsThePrefixAndIsNotBound) {
    SerializedObservableData<int> money;
    Text& label = AddLabel("Earnings");
    auto& area = label.GetSceneObject().AddComponent<CurrencyArea>();
    area.currencyText = &label;
    area.Init(money);
    // A fixed amount replaces the earlier binding, so the later write of 99 must not reach the
    // label.
    area.Init(1234, "+");
    EXPECT_EQ(label.GetText(), "+1.2k");
    money.SetValue(99);
    EXPECT_EQ(label.GetText(), "+1.2k");
}

TEST_F(HudWidgetTest, MultiplierDisplayBindsAndShowsTheCoefficient) {
    SerializedObservableData<int> money;
    money.SetValue(500);
    Text& amount = AddLabel("Amount");
    Text& multiplier = AddLabel("Multiplier");
    auto& area = amount.GetSceneObject().AddComponent<MultiplierCurrencyArea>();
    area.currencyText = &amount;
    area.multiplierText = &multiplier;
    // 500 is below the compact range and shows in full, while the coefficient goes to its own
    // label with an x before it.
    area.Init(money, 3);
    EXPECT_EQ(amount.GetText(), "500");
    EXPECT_EQ(multiplier.GetText(), "x3");
    money.SetValue(1500);
    EXPECT_EQ(amount.GetText(), "1.5k");
}

TEST_F(HudWidgetTest, ClipViewShowsTheAmountWithItsMark) {
    General::ObservableObject<int> clip(12);
    Text& label = AddLabel("Clip");
    auto& view = label.GetSceneObject().AddComponent<ClipView>();
    view.currentClipAmountText = &label;
    view.Init(clip);
    EXPECT_EQ(label.GetText(), "X 12");
    clip.SetValue(11);
    EXPECT_EQ(label.GetText(), "X 11");
}

// The tap goes through the input source and the engine's steps, not straight to the callback, so
// the whole click path is covered.
TEST_F(HudWidgetTest, DefaultButtonRaisesItsCallbackOnClicksFromItsStartOn) {
    Veltra::ScriptedInput input;
    GetEngine().SetInputSource(&input);
    RectTransform& rect = AddElement("Start");
    rect.GetSceneObject().AddComponent<Veltra::Image>();
    rect.GetSceneObject().AddComponent<Veltra::Button>();
    auto& button = rect.GetSceneObject().AddComponent<DefaultButton>();
    int clicks = 0;
    const auto token = button.ButtonClickedCallback().Subscribe([&clicks] { ++clicks; });
    // This is the middle of the 1920 by 1080 screen set by the fixture; another screen size would
    // move the middle away from the tap.
    input.Tap({960.0f, 540.0f});
    Step(2);
    EXPECT_EQ(clicks, 1);
    // After this the same tap must leave the count at 1, which shows that the token removes its
    // own subscription.
    button.ButtonClickedCallback().Unsubscribe(token);
    input.Tap({960.0f, 540.0f});
    Step(2);
    EXPECT_EQ(clicks, 1);
}

// Puts a LevelsDb in the registry for the switch to find and keeps a pointer to it, so a test can
// set the stored value beforehand and read it back afterwards. The base constructor has already
// cleared the registry by the time this one adds to it.
class VibrationsButtonTest : public HudWidgetTest {
protected:
    VibrationsButtonTest() : levels_(std::make_shared<LevelsDb>()) {
        MC::Instance().Add(levels_, General::Mediator::SetMode::Force);
        RectTransform& rect = AddElement("Vibrations");
        icon_ = &rect.GetSceneObject().AddComponent<Veltra::Image>();
        control_ = &rect.GetSceneObject().AddComponent<Veltra::Button>();
        on_ = Veltra::Sprite{{0.1f, 0.1f, 0.1f, 0.1f}, {64.0f, 64.0f}, {}};
        // Differs from on_ in its first number alone, which is enough for the sprite comparisons
        // to tell the two apart.
        off_ = Veltra::Sprite{{0.3f, 0.1f, 0.1f, 0.1f}, {64.0f, 64.0f}, {}};
    }
    // The fields are filled before the step, because the switch shows its setting when it starts.
    // A test that wants another stored value must write it before calling this.
    VibrationsButton& Make() {
        auto& vibrations = icon_->GetSceneObject().AddComponent<VibrationsButton>();
        vibrations.button = control_;
        vibrations.icon = icon_;
        vibrations.on = on_;
        vibrations.off = off_;
        Step();
        return vibrations;
    }

    std::shared_ptr<LevelsDb> levels_;
    Veltra::Image* icon_ = nullptr;
    Veltra::Button* control_ = nullptr;
    Veltra::Sprite on_;
    Veltra::Sprite off_;
};

TEST_F(VibrationsButtonTest, ShowsTheStoredSettingAtStartOnForANewGame) {
    EXPECT_TRUE(Make().IsOn());
    EXPECT_EQ(icon_->GetSprite(), on_);
}

TEST_F(VibrationsButtonTest, StoredOffShowsOff) {
    levels_->canVibrations = false;
    EXPECT_FALSE(Make().IsOn());
    EXPECT_EQ(icon_->GetSprite(), off_);
}

// Notifying the click directly needs no input or step, so the flip and the store must both happen
// within the call. The second click proves a toggle rather than a one-way switch.
TEST_F(VibrationsButtonTest, EachClickFlipsAndStores) {
    VibrationsButton& vibrations = Make();
    control_->Click().Notify();
    EXPECT_FALSE(vibrations.IsOn());
    EXPECT_FALSE(levels_->canVibrations);
    control_->Click().Notify();
    EXPECT_TRUE(vibrations.IsOn());
    EXPECT_TRUE(levels_->canVibrations);
}

struct SafeAreaCase {
    const char* name;
    int width;
    int height;
    Veltra::SafeAreaInsets insets;
    Vector2 anchorMin;
    Vector2 anchorMax;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SafeAreaTable : public HudWidgetTest, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(SafeAreaTable, AnchorsAreTheSafeAreasShareOfTheScreen) {
    const SafeAreaCase& c = GetParam();
    Veltra::Screen::SetSize(c.width, c.height);
    Veltra::ScreenSafeArea::SetSimulatedInsets(c.insets);
    RectTransform& panel = AddElement("SafePanel");
    panel.GetSceneObject().AddComponent<SafeArea>();
    Step();
    // The anchors come from divisions whose results, such as 0.05, have no exact float form, hence
    // the tolerance.
    EXPECT_NEAR(panel.AnchorMin().x, c.anchorMin.x, 1e-6f);
    EXPECT_NEAR(panel.AnchorMin().y, c.anchorMin.y, 1e-6f);
    EXPECT_NEAR(panel.AnchorMax().x, c.anchorMax.x, 1e-6f);
    EXPECT_NEAR(panel.AnchorMax().y, c.anchorMax.y, 1e-6f);
}

// Insets are in pixels and anchors are fractions of the screen. A left inset of 120 on a width of
// 2400 gives 120 / 2400 = 0.05. In the last row the second inset raises the bottom to 48 / 2400 =
// 0.02 and the fourth lowers the top to 1 - 120 / 2400 = 0.95.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaTable,
    ::testing::Values(SafeAreaCase{"FullScreen", 1920, 1080, {}, {0.0f, 0.0f}, {1.0f, 1.0f}},
                      SafeAreaCase{"FullPortrait", 360, 640, {}, {0.0f, 0.0f}, {1.0f, 1.0f}},
                      SafeAreaCase{"NotchLeft", 2400, 1080, {120.0f, 0.0f, 0.0f, 0.0f}, {0.05f, 0.0f}, {1.0f, 1.0f}},
                      SafeAreaCase{"PortraitNotchAndBar", 1080, 2400, {0.0f, 48.0f, 0.0f, 120.0f},
                                   {0.0f, 0.02f}, {1.0f, 0.95f}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(HudWidgetTest, SafeAreaFollowsAChangeOfTheSafeArea) {
    RectTransform& panel = AddElement("SafePanel");
    panel.GetSceneObject().AddComponent<SafeArea>();
    Step();
    EXPECT_EQ(panel.AnchorMin(), (Vector2{0.0f, 0.0f}));
    // Changed after the panel has started, so one step must be enough to pick it up: 192 / 1920 =
    // 0.1.
    Veltra::ScreenSafeArea::SetSimulatedInsets({192.0f, 0.0f, 0.0f, 0.0f});
    Step();
    EXPECT_NEAR(panel.AnchorMin().x, 0.1f, 1e-6f);
}

TEST_F(HudWidgetTest, OverlayRegistersItselfReplacingAnEarlierOne) {
    AddElement("Overlay1").GetSceneObject().AddComponent<OverlayController>();
    auto& second = AddElement("Overlay2").GetSceneObject().AddComponent<OverlayController>();
    // Both overlays start within this step, and the one added later must end up registered.
    Step();
    OverlayController* found = nullptr;
    ASSERT_TRUE(MC::Instance().GetSingleComponent(this, found));
    EXPECT_EQ(found, &second);
}

// Each confetti piece is a child of the component's scene object, so counting children counts the
// pieces in flight.
class ConfettiTest : public HudWidgetTest {
protected:
    ConfettiTest() : confetti_(AddElement("Confetti").GetSceneObject().AddComponent<ConfettiAnimation>()) {
        confetti_.partTemplates = {Veltra::Sprite{{0.0f, 0.0f, 0.1f, 0.1f}, {16.0f, 16.0f}, {}}};
        confetti_.colors = {Veltra::Color::Red(), Veltra::Color::Yellow()};
        confetti_.minImageSize = 10;
        confetti_.maxImageSize = 20;
        Step();
    }
    std::size_t Pieces() const { return confetti_.GetSceneObject().ChildCount(); }

    ConfettiAnimation& confetti_;
};

TEST_F(ConfettiTest, NoPiecesWaitsItsSecondAndEnds) {
    confetti_.PlayAnimation();
    Step(70);
    EXPECT_EQ(Pieces(), 0u);
    EXPECT_TRUE(confetti_.SequencesRotate().empty());
}

TEST_F(ConfettiTest, PiecesComeOneAFrameAfterASecondAndGoWhenTheyLand) {
    confetti_.confettiPartAmount = 5;
    confetti_.PlayAnimation();
    // Steps run at 60 to the second, so 59 end just short of the wait. At 62 some but not all
    // pieces exist, and at 67 all five do.
    Step(59);
    EXPECT_EQ(Pieces(), 0u);
    Step(3);
    EXPECT_GT(Pieces(), 0u);
    EXPECT_LT(Pieces(), 5u);
    Step(5);
    ASSERT_EQ(Pieces(), 5u);
    for (std::size_t i = 0; i < Pieces(); ++i) {
        const Vector2 size = confetti_.GetSceneObject().GetChild(i).GetComponent<RectTransform>()->SizeDelta();
        // The lower size limit is inclusive and the upper one exclusive.
        EXPECT_GE(size.x, 10.0f);
        EXPECT_LT(size.y, 20.0f);
    }
    EXPECT_EQ(confetti_.SequencesRotate().size(), 5u);
    EXPECT_EQ(confetti_.SequencesConfetti().size(), 5u);
    // Six seconds of steps are enough for every piece to land and be removed.
    Step(6 * 60);
    EXPECT_EQ(Pieces(), 0u);
}

TEST_F(ConfettiTest, DestroyingTheComponentEndsEveryPiece) {
    confetti_.confettiPartAmount = 3;
    confetti_.PlayAnimation();
    Step(70);
    // Copies the list, since confetti_ must not be used once its scene object is destroyed; the
    // copied handles can still be asked whether they run.
    const auto rotations = confetti_.SequencesRotate();
    ASSERT_EQ(rotations.size(), 3u);
    GetWorld().Destroy(confetti_.GetSceneObject());
    Step(2);
    for (const auto& rotation : rotations) EXPECT_FALSE(rotation.IsActive());
}

}  // namespace
}  // namespace Ferrox::Testing
