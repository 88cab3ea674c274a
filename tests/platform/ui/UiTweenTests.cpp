// Tweens of on-screen elements: they reach their end values, start from where the
// element is when they first run, and end with the element.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTween.h"

namespace Veltra::Testing {
namespace {

// Starts a tween on one element with an image, steps the fixture's engine for a set number of
// frames, then compares the element with the tween's target. The element hangs under the fixture's
// canvas, and rect_ and image_ are the two components the tweens write to.
class UiTweenTest : public UiFixture {
protected:
    UiTweenTest() : rect_(AddElement("Element")), image_(rect_.GetSceneObject().AddComponent<Image>()) {}
    // Enough frames for a one-second tween to end.
    void RunOut() { Step(70); }

    RectTransform& rect_;
    Image& image_;
};

TEST_F(UiTweenTest, ColourFadeScaleMoveAndRotationReachTheirEnds) {
    UiTween::ColorTo(image_, Color::Red(), 1.0f);
    UiTween::Scale(rect_, {2.0f, 3.0f}, 1.0f);
    UiTween::AnchoredMove(rect_, {100.0f, -50.0f}, 1.0f);
    UiTween::Rotate(rect_, 270.0f, 1.0f);
    RunOut();
    EXPECT_EQ(image_.GetColor(), Color::Red());
    EXPECT_EQ(rect_.Scale(), (Vector2{2.0f, 3.0f}));
    EXPECT_EQ(rect_.AnchoredPosition(), (Vector2{100.0f, -50.0f}));
    EXPECT_EQ(rect_.Rotation(), 270.0f);
    // Started after the colour tween has run out, since both write the image's colour; red stays
    // and alpha alone moves.
    UiTween::Fade(image_, 0.25f, 0.5f);
    RunOut();
    EXPECT_EQ(image_.GetColor(), Color::Red().WithAlpha(0.25f));
}

TEST_F(UiTweenTest, StartValueIsReadWhenTheTweenFirstRuns) {
    UiTween::AnchoredMove(rect_, {100.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    rect_.SetAnchoredPosition({50.0f, 0.0f});
    // About half the second: 50 + 0.5 * (100 - 50) = 75. A start read at creation would give about
    // 50.
    Step(31);
    EXPECT_NEAR(rect_.AnchoredPosition().x, 75.0f, 1.0f);
}

TEST_F(UiTweenTest, JumpRisesMidwayAndLandsOnTheEnd) {
    UiTween::Jump(rect_, {200.0f, 0.0f}, 100.0f, 1, 1.0f).SetEase(Ease::Linear);
    Step(30);
    // Halfway along a single jump, x is 200 * 0.5 = 100 and y is at the peak of 100.
    EXPECT_NEAR(rect_.AnchoredPosition().x, 100.0f, 2.0f);
    EXPECT_NEAR(rect_.AnchoredPosition().y, 100.0f, 1.0f);
    RunOut();
    EXPECT_EQ(rect_.AnchoredPosition(), (Vector2{200.0f, 0.0f}));
}

TEST_F(UiTweenTest, TweenEndsWithItsElement) {
    const TweenHandle tween = UiTween::Scale(rect_, {2.0f, 2.0f}, 1.0f);
    Step(5);
    ASSERT_TRUE(tween.IsActive());
    GetWorld().Destroy(rect_.GetSceneObject());
    Step(2);
    // rect_ refers to a destroyed element by now, so only the handle is read.
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace Veltra::Testing
