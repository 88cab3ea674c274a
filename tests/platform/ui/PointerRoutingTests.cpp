// Pointer routing through the engine's frame: buttons click on release inside after a
// press inside, disabled ones stay silent, the topmost control takes the finger from
// whatever is beneath, canvas groups switch branches off, and fingers are independent.

#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"

namespace Veltra::Testing {
namespace {

// Plays scripted touches through whole engine frames. A test queues input, calls Frame so that it
// is routed and the handlers run, and then reads the counters. Buttons added later lie above the
// full-screen touch area, so its counters show what slipped past them.
class PointerRoutingTest : public UiFixture {
protected:
    PointerRoutingTest() {
        // At the reference size of 1920 x 1080 the canvas scale is 1, so touch positions in pixels
        // match canvas units. The size is static state, which the destructor resets for the tests
        // that follow.
        Screen::SetSize(1920, 1080);
        GetEngine().SetInputSource(&input_);
        // A touch area over the whole screen, under everything else.
        RectTransform& areaRect = AddElement("Area");
        areaRect.Stretch();
        // The image gives the area a graphic of its own; the draw list tests below count it as one
        // white quad.
        areaRect.GetSceneObject().AddComponent<Image>();
        area_ = &areaRect.GetSceneObject().AddComponent<TouchArea>();
        area_->Down().Subscribe([this](const PointerEvent&) { ++areaDowns_; });
        // Drags are kept as single deltas rather than a sum, so that a test can check how many
        // events came as well as their size.
        area_->Drag().Subscribe([this](const PointerEvent& event) { drags_.push_back(event.delta); });
        area_->Up().Subscribe([this](const PointerEvent&) { ++areaUps_; });
    }
    ~PointerRoutingTest() override { Screen::Reset(); }

    // A 200 x 100 button centred on `centre` (canvas units are pixels here).
    Button& AddButton(Vector2 centre, int* clicks) {
        RectTransform& rect = AddElement("Button");
        // Anchoring at the lower-left corner makes the position a plain canvas coordinate.
        rect.Place({0.0f, 0.0f}, centre, {200.0f, 100.0f});
        // This has to follow Place, which sets the pivot to the anchor. Without it a button at
        // (300, 300) would span x 300 to 500 instead of 200 to 400, and a press at (310, 290)
        // would miss it.
        rect.SetPivot({0.5f, 0.5f});
        rect.GetSceneObject().AddComponent<Image>();
        Button& button = rect.GetSceneObject().AddComponent<Button>();
        // The pointer is captured by value, so the caller's counter must live as long as frames
        // are run; the tests use locals that outlast their last Frame.
        button.Click().Subscribe([clicks] { ++*clicks; });
        return button;
    }
    void Frame() { Step(); }

    ScriptedInput input_;
    TouchArea* area_ = nullptr;
    int areaDowns_ = 0;
    int areaUps_ = 0;
    std::vector<Vector2> drags_;
};

TEST_F(PointerRoutingTest, PressAndReleaseInsideClicksOnce) {
    int clicks = 0;
    AddButton({300.0f, 300.0f}, &clicks);
    input_.Press(0, {310.0f, 290.0f});
    Frame();
    // A press alone must not click.
    EXPECT_EQ(clicks, 0);
    input_.Release(0, {350.0f, 320.0f});
    Frame();
    // The extra frame without new input shows that the release is not handled a second time.
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, ReleaseOutsideGivesNoClickButComingBackDoes) {
    int clicks = 0;
    Button& button = AddButton({300.0f, 300.0f}, &clicks);
    input_.Press(0, {300.0f, 300.0f});
    Frame();
    EXPECT_EQ(button.CurrentState(), Button::State::Pressed);
    // x = 700 is beyond the button's right edge at 400. The press is dropped without a click and
    // the state goes back to Normal.
    input_.Release(0, {700.0f, 300.0f});
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.CurrentState(), Button::State::Normal);

    input_.Press(0, {300.0f, 300.0f});
    Frame();
    // The finger leaves the button and comes back before it lifts. The place of the release
    // decides, not the path to it.
    input_.Move(0, {900.0f, 300.0f});
    Frame();
    input_.Release(0, {320.0f, 310.0f});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, PressOutsideAndReleaseInsideGivesNoClick) {
    int clicks = 0;
    AddButton({300.0f, 300.0f}, &clicks);
    // The press lands on the area, which then keeps the finger: it gets the Up even though the
    // release is over the button, and the button sees no click.
    input_.Press(0, {800.0f, 800.0f});
    Frame();
    input_.Release(0, {300.0f, 300.0f});
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(areaDowns_, 1);
    EXPECT_EQ(areaUps_, 1);
}

TEST_F(PointerRoutingTest, DisabledButtonGivesNoClickAndStillShieldsTheAreaBeneath) {
    int clicks = 0;
    Button& button = AddButton({300.0f, 300.0f}, &clicks);
    button.SetClickable(false);
    EXPECT_EQ(button.CurrentState(), Button::State::Disabled);
    // The tint changes inside SetClickable, so it can be checked before a frame has run.
    EXPECT_EQ(button.TargetGraphic()->StateTint(), button.tints.disabled);
    input_.Tap({300.0f, 300.0f});
    // Two frames give both halves of the tap, press and release, time to be routed.
    Frame();
    Frame();
    EXPECT_EQ(clicks, 0);
    // A disabled button still counts as the topmost control; if it were skipped, a tap on it would
    // act on what lies beneath.
    EXPECT_EQ(areaDowns_, 0);
}

TEST_F(PointerRoutingTest, TouchOnAButtonNeverReachesTheTouchAreaBeneath) {
    int clicks = 0;
    AddButton({300.0f, 300.0f}, &clicks);
    input_.Press(3, {300.0f, 300.0f});
    Frame();
    EXPECT_TRUE(GetEngine().GetInterface().Pointers().IsOverInterface(3));
    // The finger slides off the button onto bare area. It still belongs to the button, so the area
    // gets no Down, Drag or Up from it.
    input_.Move(3, {600.0f, 600.0f});
    Frame();
    input_.Release(3, {600.0f, 600.0f});
    Frame();
    EXPECT_EQ(areaDowns_, 0);
    EXPECT_TRUE(drags_.empty());
    EXPECT_EQ(areaUps_, 0);
    // Once the finger is up, its id no longer counts as over the interface, so a later touch with
    // id 3 starts afresh.
    EXPECT_FALSE(GetEngine().GetInterface().Pointers().IsOverInterface(3));
}

TEST_F(PointerRoutingTest, TouchAreaReportsDragsInPixelsSinceTheLastEvent) {
    input_.Press(0, {1000.0f, 500.0f});
    Frame();
    input_.Move(0, {1010.0f, 495.0f});
    Frame();
    // A frame without movement must not report a drag, hence two deltas from three frames after
    // the press.
    Frame();
    input_.Move(0, {1040.0f, 500.0f});
    Frame();
    ASSERT_EQ(drags_.size(), 2u);
    EXPECT_EQ(drags_[0], (Vector2{10.0f, -5.0f}));
    // Measured from the previous event at (1010, 495), not from the press, which would give (40,
    // 0).
    EXPECT_EQ(drags_[1], (Vector2{30.0f, 5.0f}));
}

TEST_F(PointerRoutingTest, TwoFingersHoldAndClickTwoButtons) {
    int leftClicks = 0;
    int rightClicks = 0;
    Button& left = AddButton({300.0f, 300.0f}, &leftClicks);
    Button& right = AddButton({1500.0f, 300.0f}, &rightClicks);
    input_.Press(1, {300.0f, 300.0f});
    input_.Press(2, {1500.0f, 300.0f});
    Frame();
    EXPECT_EQ(left.CurrentState(), Button::State::Pressed);
    EXPECT_EQ(right.CurrentState(), Button::State::Pressed);
    // Lifting finger 2 clicks its own button and leaves the other one pressed, so press state is
    // kept per finger.
    input_.Release(2, {1500.0f, 300.0f});
    Frame();
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(left.CurrentState(), Button::State::Pressed);
    input_.Release(1, {300.0f, 300.0f});
    Frame();
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(PointerRoutingTest, UpperCanvasTakesTheFingerAndAGroupThatDoesNotBlockLetsItThrough) {
    int lowerClicks = 0;
    AddButton({300.0f, 300.0f}, &lowerClicks);
    SceneObject& overlayObject = MainScene().CreateObject("Overlay");
    Canvas& overlay = overlayObject.AddComponent<Canvas>();
    overlay.SetReferenceResolution({1920.0f, 1080.0f});
    // 10 puts this canvas above the fixture's, which has order 0, so its full-screen cover meets
    // the finger first.
    overlay.SetSortOrder(10);
    SceneObject& coverObject = MainScene().CreateObject("Cover");
    coverObject.SetParent(&overlayObject, false);
    coverObject.AddComponent<RectTransform>().Stretch();
    coverObject.AddComponent<Image>();
    CanvasGroup& group = coverObject.AddComponent<CanvasGroup>();

    input_.Tap({300.0f, 300.0f});
    Frame();
    Frame();
    EXPECT_EQ(lowerClicks, 0);

    // The cover stays visible and on top; the group just takes its branch out of the hit test, so
    // the same tap now reaches the button on the lower canvas.
    group.blocksPointer = false;
    input_.Tap({300.0f, 300.0f});
    Frame();
    Frame();
    EXPECT_EQ(lowerClicks, 1);
}

TEST_F(PointerRoutingTest, NonInteractableGroupDisablesTheButtonsBelowIt) {
    int clicks = 0;
    Button& button = AddButton({300.0f, 300.0f}, &clicks);
    // The group sits on the canvas object itself, two levels of meaning above the button's own
    // setting: the button stays clickable, and its state follows the group.
    CanvasGroup& group = GetCanvas().GetSceneObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    // interactable is a plain field, so the change is given a frame to reach the button before the
    // state is read.
    Frame();
    EXPECT_EQ(button.CurrentState(), Button::State::Disabled);
    input_.Tap({300.0f, 300.0f});
    Frame();
    Frame();
    EXPECT_EQ(clicks, 0);
    // Since the button's own clickable setting was not touched, lifting the group's flag is enough
    // to bring back Normal.
    group.interactable = true;
    Frame();
    EXPECT_EQ(button.CurrentState(), Button::State::Normal);
}

TEST_F(PointerRoutingTest, SelectedLookShowsUnlessPressed) {
    int clicks = 0;
    Button& button = AddButton({300.0f, 300.0f}, &clicks);
    button.SetSelected(true);
    EXPECT_EQ(button.TargetGraphic()->StateTint(), button.tints.selected);
    input_.Press(0, {300.0f, 300.0f});
    Frame();
    // The button is still selected here; Pressed outranks it while the finger is down.
    EXPECT_EQ(button.TargetGraphic()->StateTint(), button.tints.pressed);
}

TEST_F(PointerRoutingTest, SpriteSwapShowsEachStatesSpriteAndTheNormalOneForAMissingLook) {
    int clicks = 0;
    Button& button = AddButton({300.0f, 300.0f}, &clicks);
    button.transition = Button::Transition::SpriteSwap;
    // Normal and pressed differ just in their uv, which is what tells them apart in the
    // comparisons below. The disabled sprite is left empty on purpose of the fallback.
    button.sprites.normal = Sprite{{0.0f, 0.0f, 0.1f, 0.1f}, {10.0f, 10.0f}, {}};
    button.sprites.pressed = Sprite{{0.2f, 0.0f, 0.1f, 0.1f}, {10.0f, 10.0f}, {}};
    // TargetGraphic gives the general graphic type, while GetSprite needs an Image, the one that
    // AddButton put on the same object.
    auto* image = dynamic_cast<Image*>(button.TargetGraphic());
    ASSERT_NE(image, nullptr);
    input_.Press(0, {300.0f, 300.0f});
    Frame();
    EXPECT_EQ(image->GetSprite(), button.sprites.pressed);
    // Disabling while the finger is still down takes the button out of the pressed look at once,
    // and with no disabled sprite set it shows the normal one.
    button.SetClickable(false);
    EXPECT_EQ(image->GetSprite(), button.sprites.normal);
}

TEST_F(PointerRoutingTest, CanvasesDrawInSortOrder) {
    SceneObject& overlayObject = MainScene().CreateObject("Overlay");
    // Created after the fixture's canvas but sorted before it, so creation order alone would give
    // the opposite result.
    overlayObject.AddComponent<Canvas>().SetSortOrder(-5);
    SceneObject& under = MainScene().CreateObject("Under");
    under.SetParent(&overlayObject, false);
    under.AddComponent<RectTransform>().Stretch();
    under.AddComponent<Image>().SetColor(Color::Red());
    const UiDrawList& list = GetEngine().GetInterface().BuildDrawList(1920, 1080);
    // The canvas of sort order -5 comes before the fixture's (order 0), whose touch area is white.
    ASSERT_EQ(list.Vertices().size(), 8u);
    EXPECT_EQ(list.Vertices().front().color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(list.Vertices().back().color, (Color32{255, 255, 255, 255}));
}

TEST_F(PointerRoutingTest, DrawListHoldsEveryVisibleGraphicInOneBatch) {
    int clicks = 0;
    AddButton({300.0f, 300.0f}, &clicks);
    // The inactive button must add no vertices, so the two quads are the touch area and the first
    // button.
    AddButton({600.0f, 300.0f}, &clicks).GetSceneObject().SetActive(false);
    const UiDrawList& list = GetEngine().GetInterface().BuildDrawList(1920, 1080);
    EXPECT_EQ(list.Vertices().size(), 2u * 4u);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].firstIndex, 0u);
    // The one batch has to start at index 0 and span the whole index list, or part of the
    // interface would not be drawn.
    EXPECT_EQ(list.Batches()[0].indexCount, list.Indices().size());
}

}  // namespace
}  // namespace Veltra::Testing
