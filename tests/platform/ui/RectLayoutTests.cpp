// Rect layout on canvases: the scale factor, anchors, pivots, sizes, rotation and
// scale, over window sizes from 640 x 360 to 3840 x 2160 in both orientations, with
// and without a simulated notch.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/LayoutGroup.h"

namespace Veltra::Testing {
namespace {

// In pixels for corners and canvas units for sizes; it absorbs float rounding at window sizes up
// to 3840.
constexpr float Tolerance = 0.01f;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
}

// One window to lay out, with the notch as a flag because its insets depend on the window's size.
struct WindowCase {
    std::string name;
    int width;
    int height;
    bool notch;
};

// Builds six sizes in two orientations, with and without a notch: 24 cases. 2400 x 1080 is the one
// size that is not 16 to 9, so its width and height ratios differ.
std::vector<WindowCase> WindowCases() {
    const int sizes[][2] = {{640, 360}, {1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}, {2400, 1080}};
    std::vector<WindowCase> cases;
    for (const auto& size : sizes) {
        for (bool portrait : {false, true}) {
            for (bool notch : {false, true}) {
                const int width = portrait ? size[1] : size[0];
                const int height = portrait ? size[0] : size[1];
                // Names such as "1280x720Notch" use just letters and digits, as GoogleTest
                // requires, and the suffix keeps the two notch variants unique.
                cases.push_back({std::to_string(width) + "x" + std::to_string(height) + (notch ? "Notch" : ""),
                                 width, height, notch});
            }
        }
    }
    return cases;
}

// Runs each layout test on each window case. SetUp prepares the safe area and a panel on it; a
// test then adds its elements, calls Layout and compares screen corners in pixels.
class RectLayoutTable : public UiFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        const WindowCase& window = GetParam();
        if (window.notch) {
            // The insets must be set before ScreenSafeArea::Get below, which takes them into
            // account.
            ScreenSafeArea::SetSimulatedInsets(ScreenSafeArea::PhoneLandscapeInsets(window.width, window.height));
        }
        safe_ = ScreenSafeArea::Get(window.width, window.height);
        // A panel on the safe area, the way the game's safe-area panel anchors itself.
        safePanel_ = &AddElement("Safe");
        const auto width = static_cast<float>(window.width);
        const auto height = static_cast<float>(window.height);
        // Anchors are fractions of the parent, so pixels are divided by the window size. A safe
        // area from x = 100 to 1230 in a window 1280 wide gives anchors of 0.078 and 0.961, and
        // holds at whatever scale the canvas picks.
        safePanel_->SetAnchors({safe_.x / width, safe_.y / height},
                               {(safe_.x + safe_.width) / width, (safe_.y + safe_.height) / height});
        // With no size added, the panel's rectangle is exactly the one between its anchors.
        safePanel_->SetSizeDelta({0.0f, 0.0f});
    }

    float Scale() const { return scale_; }
    void Layout() {
        // ASSERT_TRUE returns from this helper alone, not from the calling test. On failure scale_
        // keeps its starting value of 1.
        ASSERT_TRUE(GetCanvas().Layout(GetParam().width, GetParam().height));
        scale_ = GetCanvas().ScaleFactor();
    }

    Rect safe_;
    RectTransform* safePanel_ = nullptr;
    float scale_ = 1.0f;
};

TEST_P(RectLayoutTable, CanvasSizeTimesScaleFactorIsTheWindow) {
    Layout();
    const WindowCase& window = GetParam();
    // The geometric mean of the width and height ratios. 1280 x 720 gives 2/3; 2400 x 1080 gives
    // the root of 1.25, about 1.118, and so a canvas of about 2147 x 966 units.
    const float expected = std::sqrt(static_cast<float>(window.width) / 1920.0f * static_cast<float>(window.height) /
                                     1080.0f);
    EXPECT_NEAR(Scale(), expected, 1e-4f);
    ExpectNear(GetCanvas().Size() * Scale(), {static_cast<float>(window.width), static_cast<float>(window.height)});
}

TEST_P(RectLayoutTable, StretchedPanelCoversExactlyTheSafeArea) {
    Layout();
    const auto corners = safePanel_->ScreenCorners();
    // Corner 0 is the lower-left and corner 2 the upper-right; the others follow clockwise, 1
    // upper-left and 3 lower-right.
    ExpectNear(corners[0], safe_.Min());
    ExpectNear(corners[2], safe_.Max());
}

TEST_P(RectLayoutTable, CornerElementKeepsItsMarginAndSizeInCanvasUnits) {
    RectTransform& button = AddElement("TopRight", safePanel_);
    button.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    // Anchor and pivot both at the upper-right make the anchored position the margin itself. At a
    // scale of 2/3 the 20 units become about 13.3 pixels.
    button.SetPivot({1.0f, 1.0f});
    button.SetAnchoredPosition({-20.0f, -30.0f});
    button.SetSizeDelta({200.0f, 80.0f});
    Layout();

    ExpectNear(button.Size(), {200.0f, 80.0f});
    const auto corners = button.ScreenCorners();
    ExpectNear(corners[2], {safe_.x + safe_.width - 20.0f * Scale(), safe_.y + safe_.height - 30.0f * Scale()});
    ExpectNear(corners[0], corners[2] - Vector2{200.0f, 80.0f} * Scale());
}

TEST_P(RectLayoutTable, StretchedChildFollowsItsParentLessItsMargins) {
    RectTransform& bar = AddElement("Bar", safePanel_);
    bar.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bar.SetPivot({0.5f, 0.0f});
    // The anchors stretch along x, so -40 there means 40 less than the parent, which the centred
    // pivot splits into 20 per side. Along y the anchors coincide, and 100 is the height itself.
    bar.SetSizeDelta({-40.0f, 100.0f});
    Layout();

    const auto corners = bar.ScreenCorners();
    ExpectNear(corners[0], {safe_.x + 20.0f * Scale(), safe_.y});
    ExpectNear(corners[2], {safe_.x + safe_.width - 20.0f * Scale(), safe_.y + 100.0f * Scale()});
}

TEST_P(RectLayoutTable, RotationAndScaleTurnAboutThePivot) {
    RectTransform& arrow = AddElement("Arrow", safePanel_);
    // The pivot is the middle of the left edge, so the bar swings about its end rather than its
    // centre.
    arrow.SetPivot({0.0f, 0.5f});
    arrow.SetSizeDelta({100.0f, 20.0f});
    arrow.SetRotation(90.0f);
    arrow.SetScale(2.0f);
    Layout();

    const Vector2 centre = safe_.Center();
    const auto corners = arrow.ScreenCorners();
    // Pointing up from the centre: 200 units long, 40 wide.
    ExpectNear(corners[0], centre + Vector2{20.0f, 0.0f} * Scale());
    ExpectNear(corners[2], centre + Vector2{-20.0f, 200.0f} * Scale());
    EXPECT_TRUE(arrow.ContainsScreenPoint(centre + Vector2{0.0f, 150.0f} * Scale()));
    // This point would be inside the bar before its rotation, so the hit test must undo the
    // rotation and not use the unrotated rectangle.
    EXPECT_FALSE(arrow.ContainsScreenPoint(centre + Vector2{150.0f, 0.0f} * Scale()));
}

INSTANTIATE_TEST_SUITE_P(Windows, RectLayoutTable, ::testing::ValuesIn(WindowCases()),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

using CanvasTest = UiFixture;

TEST_F(CanvasTest, MatchWeightBlendsWidthAndHeightRatios) {
    Canvas& canvas = GetCanvas();
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    canvas.SetMatchWidthOrHeight(0.0f);
    // At weight 0 just the width counts: 2160 / 1080 = 2, whatever the height of 1000 would give.
    EXPECT_NEAR(canvas.ScaleFactorFor(2160.0f, 1000.0f), 2.0f, 1e-5f);
    canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_NEAR(canvas.ScaleFactorFor(2160.0f, 960.0f), 0.5f, 1e-5f);
    canvas.SetMatchWidthOrHeight(0.5f);
    // The ratios are 2 for the width and 0.5 for the height. They blend to 1 on a logarithmic
    // scale, the root of their product, where a plain average would give 1.25.
    EXPECT_NEAR(canvas.ScaleFactorFor(2160.0f, 960.0f), 1.0f, 1e-5f);
    // Weights are clamped to the range 0 to 1.
    canvas.SetMatchWidthOrHeight(7.0f);
    EXPECT_EQ(canvas.MatchWidthOrHeight(), 1.0f);
}

TEST_F(CanvasTest, AWindowWithNoSizeKeepsThePreviousLayout) {
    RectTransform& element = AddElement("Element");
    ASSERT_TRUE(GetCanvas().Layout(1920, 1080));
    const auto before = element.ScreenCorners();

    // Layout refuses a size with a zero in it and reports false. Corners and scale stay as the
    // 1920 x 1080 layout left them, so no division by zero reaches the elements.
    EXPECT_FALSE(GetCanvas().Layout(0, 0));
    EXPECT_FALSE(GetCanvas().Layout(1280, 0));
    EXPECT_EQ(element.ScreenCorners(), before);
    EXPECT_EQ(GetCanvas().ScaleFactor(), 1.0f);
}

TEST_F(CanvasTest, ANewWindowSizeMovesTheElementsAtTheNextLayout) {
    RectTransform& element = AddElement("Element");
    // Anchor and pivot are both the lower-right corner, so corner 3 has to follow the window's
    // edge.
    element.Place({1.0f, 0.0f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    ASSERT_TRUE(GetCanvas().Layout(1920, 1080));
    ExpectNear(element.ScreenCorners()[3], {1920.0f, 0.0f});
    ASSERT_TRUE(GetCanvas().Layout(960, 540));
    ExpectNear(element.ScreenCorners()[3], {960.0f, 0.0f});
    // Half the window gives a scale of 0.5, so 100 units are 50 pixels and the upper-left corner
    // lies at 960 - 50 = 910.
    ExpectNear(element.ScreenCorners()[1], {910.0f, 50.0f});
}

TEST_F(CanvasTest, SafeAreaIsTheWholeWindowUnlessANotchIsSimulated) {
    EXPECT_EQ(ScreenSafeArea::Get(1280, 720), (Rect{0.0f, 0.0f, 1280.0f, 720.0f}));
    // The order is left, bottom, right, top: 1280 - 100 - 50 = 1130 wide and 720 - 20 - 10 = 690
    // high.
    ScreenSafeArea::SetSimulatedInsets({100.0f, 20.0f, 50.0f, 10.0f});
    EXPECT_EQ(ScreenSafeArea::Get(1280, 720), (Rect{100.0f, 20.0f, 1130.0f, 690.0f}));
    // Left and right add up to 1800, more than the window's 1280, so the width stops at 0 instead
    // of going negative. The negative bottom inset counts as 0.
    ScreenSafeArea::SetSimulatedInsets({900.0f, -5.0f, 900.0f, 0.0f});
    EXPECT_EQ(ScreenSafeArea::Get(1280, 720), (Rect{900.0f, 0.0f, 0.0f, 720.0f}));
}

// A row of 400 x 100 at the canvas's origin, so that positions in the row equal canvas positions.
// Its three children are 100, 50 and 80 wide, and unequal so that a mixed-up order would show.
class LayoutGroupTest : public UiFixture {
protected:
    LayoutGroupTest() : row_(AddElement("Row")), group_(row_.GetSceneObject().AddComponent<LayoutGroup>()) {
        row_.Place({0.0f, 0.0f}, {0.0f, 0.0f}, {400.0f, 100.0f});
        for (float width : {100.0f, 50.0f, 80.0f}) {
            RectTransform& child = AddElement("Child", &row_);
            child.SetSizeDelta({width, 40.0f});
            children_.push_back(&child);
        }
        // Left 10, bottom 5, right 20, top 15, four different values so that swapped sides would
        // show in the expected corners.
        group_.padding = {10.0f, 5.0f, 20.0f, 15.0f};
        group_.spacing = 6.0f;
    }
    // Lower-left corners in canvas units (the canvas's scale is 1 at 1920 x 1080).
    Vector2 CornerOf(int index) {
        // Lays out on each call, so changes that a test made to the group or its children are
        // applied before the corner is read.
        EXPECT_TRUE(GetCanvas().Layout(1920, 1080));
        return children_[static_cast<std::size_t>(index)]->ScreenCorners()[0];
    }

    RectTransform& row_;
    LayoutGroup& group_;
    std::vector<RectTransform*> children_;
};

TEST_F(LayoutGroupTest, RowPlacesChildrenAfterThePaddingWithSpacing) {
    group_.childAlignment = {HorizontalAlign::Left, VerticalAlign::Top};
    ExpectNear(CornerOf(0), {10.0f, 100.0f - 15.0f - 40.0f});
    // 10 of padding, 100 for the first child and 6 of spacing give 116; another 50 and 6 give 172.
    ExpectNear(CornerOf(1), {116.0f, 45.0f});
    ExpectNear(CornerOf(2), {172.0f, 45.0f});
}

TEST_F(LayoutGroupTest, CentredRowSplitsTheFreeRoom) {
    group_.childAlignment = {HorizontalAlign::Center, VerticalAlign::Middle};
    // Room 370 wide, line 242: 64 free on each side.
    ExpectNear(CornerOf(0), {74.0f, 5.0f + 20.0f});
}

TEST_F(LayoutGroupTest, AHiddenChildLeavesNoGap) {
    group_.childAlignment = {HorizontalAlign::Right, VerticalAlign::Bottom};
    // The inactive child loses its width and one of the spacings: a single gap of 6 remains
    // between the outer two.
    children_[1]->GetSceneObject().SetActive(false);
    ExpectNear(CornerOf(2), {400.0f - 20.0f - 80.0f, 5.0f});
    ExpectNear(CornerOf(0), {400.0f - 20.0f - 80.0f - 6.0f - 100.0f, 5.0f});
}

TEST_F(LayoutGroupTest, ColumnRunsDownwardsFromTheTop) {
    group_.direction = LayoutGroup::Direction::Vertical;
    group_.childAlignment = {HorizontalAlign::Left, VerticalAlign::Top};
    // The row's pivot is its lower-left corner, so it grows upwards and its top edge moves to 300.
    row_.SetSizeDelta({400.0f, 300.0f});
    ExpectNear(CornerOf(0), {10.0f, 300.0f - 15.0f - 40.0f});
    // 86 is the first child's height of 40, the spacing of 6 and the second child's own 40, since
    // the lower corner is compared.
    ExpectNear(CornerOf(1), {10.0f, 300.0f - 15.0f - 86.0f});
}

TEST_F(LayoutGroupTest, PivotOfAChildDoesNotMoveItsPlace) {
    group_.childAlignment = {HorizontalAlign::Left, VerticalAlign::Bottom};
    // With the pivot in the upper-right corner, the group must add the child's size when it sets
    // the position; otherwise the corner would move by 100 and 40.
    children_[0]->SetPivot({1.0f, 1.0f});
    ExpectNear(CornerOf(0), {10.0f, 5.0f});
}

}  // namespace
}  // namespace Veltra::Testing
