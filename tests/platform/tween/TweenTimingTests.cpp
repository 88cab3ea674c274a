// When single tweens start, how they move, and when they end.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "TweenTestSupport.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;
using Testing::Events;
using Testing::Record;
using Testing::TweenedFloat;

// ---- Ending on time, through the engine's frame

class TweenEndTimeTest : public Testing::EngineFixture, public ::testing::WithParamInterface<int> {};

// The tween's time is added up frame by frame, while its duration is a single product. In float,
// 150 additions of FrameSeconds need not equal 150 * FrameSeconds, so a plain comparison could end
// a tween one frame early or late.
TEST_P(TweenEndTimeTest, AFloatTweenReachesItsEndExactlyOnTheFrameItsDurationIsUp) {
    const int frames = GetParam();
    TweenedFloat number;
    int completions = 0;
    const TweenHandle tween = Tween::Float([&] { return number.value; }, [&](float v) { number.value = v; }, 3.0f,
                                           static_cast<float>(frames) * FrameSeconds)
                                  .OnComplete([&] { ++completions; });

    // With a duration of one frame this is Step(0): no time passes, and the checks below see the
    // tween as it was made.
    Step(frames - 1);
    EXPECT_LT(number.value, 3.0f) << "not before its duration";
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completions, 0);

    Step();
    EXPECT_EQ(number.value, 3.0f) << "exactly the end, not near it";
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(GetEngine().GetTweens().Count(), 0u);
}

// At 60 frames a second these are one frame, a quarter of a second, one second and two and a half;
// the longer ones give rounding errors more room to add up.
INSTANTIATE_TEST_SUITE_P(Durations, TweenEndTimeTest, ::testing::Values(1, 15, 60, 150));

// ---- Easing

struct EaseCase {
    const char* name;
    Ease ease;
    // Also the seconds passed to the first update, as the tween lasts exactly one second.
    float progress;
    // The share of the way covered, not the value itself. It may exceed 1, as it does for a curve
    // that overshoots.
    float expected;
};

class TweenEaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEaseTest, AFloatTweenFollowsItsEasingCurve) {
    const EaseCase& row = GetParam();
    TweenManager tweens;
    TweenedFloat number;
    number.To(tweens, 10.0f, 1.0f).SetEase(row.ease);

    tweens.Update(row.progress, row.progress);
    EXPECT_NEAR(number.value, 10.0f * row.expected, 1e-4f);
    // Takes the total time past the duration whatever the first step was. The exact comparison
    // then also holds for OutBack, which stood at 10.877 halfway and has to come back to 10.
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(number.value, 10.0f) << "every curve lands exactly on the end";
}

// The expected values come from the usual formulas. OutQuad is 1 - (1 - t)^2, so a quarter gives 1
// - 0.5625 = 0.4375; InOutQuad is 2t^2 in its first half, giving 0.125 at a quarter. InOutSine is
// (1 - cos(pi * t)) / 2, or 0.1464 at a quarter.
INSTANTIATE_TEST_SUITE_P(Curves, TweenEaseTest,
                         ::testing::Values(EaseCase{"LinearHalf", Ease::Linear, 0.5f, 0.5f},
                                           EaseCase{"LinearQuarter", Ease::Linear, 0.25f, 0.25f},
                                           EaseCase{"OutQuadHalf", Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{"OutQuadQuarter", Ease::OutQuad, 0.25f, 0.4375f},
                                           EaseCase{"InQuadHalf", Ease::InQuad, 0.5f, 0.25f},
                                           EaseCase{"InOutQuadQuarter", Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{"InOutQuadThreeQuarters", Ease::InOutQuad, 0.75f, 0.875f},
                                           EaseCase{"OutCubicHalf", Ease::OutCubic, 0.5f, 0.875f},
                                           EaseCase{"OutBackOvershootsAtHalf", Ease::OutBack, 0.5f, 1.0876975f},
                                           EaseCase{"InOutSineQuarter", Ease::InOutSine, 0.25f, 0.14644661f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TweenDefaultEaseTest, ATweenThatIsNotToldOtherwiseEasesOutQuadratically) {
    TweenManager tweens;
    TweenedFloat number;
    number.To(tweens, 1.0f, 1.0f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(number.value, 0.75f);
}

// ---- Start values, delays, callbacks

TEST(TweenStartTest, TheStartIsReadWhenTheTweenFirstRunsNotWhenItIsMade) {
    TweenManager tweens;
    TweenedFloat number(0.0f);
    number.To(tweens, 10.0f, 1.0f).SetEase(Ease::Linear);
    // Changed after the tween is made but before its first update. Halfway from 6 to 10 is 8; a
    // start remembered from the making would be 0 and give 5.
    number.value = 6.0f;

    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(number.value, 8.0f);
}

TEST(TweenStartTest, ADelayedTweenWaitsUntouchedAndReadsItsStartWhenTheDelayIsOver) {
    TweenManager tweens;
    TweenedFloat number(0.0f);
    int updates = 0;
    number.To(tweens, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnUpdate([&] { ++updates; });

    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(number.writes, 0);
    EXPECT_EQ(updates, 0) << "waiting out a delay is not an update";
    number.value = 4.0f;
    // Uses up the delay exactly, so the tween starts here with no time of its own: it reads 4 as
    // its start and counts a first update. The next half second takes it halfway from 4 to 10,
    // which is 7.
    tweens.Update(0.25f, 0.25f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(number.value, 7.0f);
    EXPECT_EQ(updates, 2);
}

TEST(TweenCallbackTest, OnUpdateRunsEveryUpdateWhileRunningAndOnCompleteOnceAfterTheLast) {
    TweenManager tweens;
    TweenedFloat number;
    Events events;
    number.To(tweens, 1.0f, 1.0f).OnUpdate(Record(events, "update")).OnComplete(Record(events, "complete"));

    // Four steps fill the one second. The fourth still reports an update before the completion,
    // and the two extra steps must add no events.
    for (int i = 0; i < 6; ++i) tweens.Update(0.25f, 0.25f);
    EXPECT_THAT(events, ElementsAre("update", "update", "update", "update", "complete"));
}

TEST(TweenLoopTest, ALoopingTweenRestartsFromItsStartEachLoop) {
    TweenManager tweens;
    TweenedFloat number(2.0f);
    int completions = 0;
    const TweenHandle tween =
        number.To(tweens, 4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completions; });

    // One and a half loops: the second one starts again from 2, not from the 4 the first one
    // reached, so its middle is 3. When the last loop ends the value stays at 4, and completion is
    // reported once, not per loop.
    tweens.Update(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(number.value, 3.0f) << "halfway through the second loop, from the first start";
    tweens.Update(1.5f, 1.5f);
    EXPECT_EQ(number.value, 4.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 1);
}

TEST(TweenLoopTest, ATweenThatLoopsForEverKeepsRunning) {
    TweenManager tweens;
    TweenedFloat number;
    const TweenHandle tween = number.To(tweens, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(TweenHandle::InfiniteLoops);
    // 41 steps of 0.125 make 5.125 seconds, which is ten loops of 0.5 and a quarter of the
    // eleventh. A step of 0.125 is exact in binary, so the total gathers no rounding error.
    for (int i = 0; i < 41; ++i) tweens.Update(0.125f, 0.125f);
    EXPECT_NEAR(number.value, 0.25f, 1e-4f);
    EXPECT_TRUE(tween.IsActive());
}

// ---- Alpha

TEST(AlphaTweenTest, FadesOnlyTheAlphaAndKeepsRedGreenAndBlueAsTheyAreNow) {
    TweenManager tweens;
    Color color{0.2f, 0.4f, 0.6f, 1.0f};
    // The setter takes a whole colour, so the other three channels have to be read afresh through
    // the getter for each write. Channels remembered from the start would undo the tint made below
    // and put red back to 0.2.
    tweens.Alpha([&] { return color; }, [&](Color c) { color = c; }, 0.0f, 1.0f);

    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.25f);
    EXPECT_EQ(color.r, 0.2f);
    EXPECT_EQ(color.g, 0.4f);
    EXPECT_EQ(color.b, 0.6f);

    color.r = 0.9f;  // someone tints it mid-fade
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(color, (Color{0.9f, 0.4f, 0.6f, 0.0f}));
}

// ---- Game time and unscaled time

class TweenTimeScaleTest : public Testing::EngineFixture {};

TEST_F(TweenTimeScaleTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tween::Float([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
    // SetUpdate(true) puts this tween on unscaled time; the one above keeps the default and
    // follows the time scale.
    Tween::Float([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    GetEngine().GetTime().SetTimeScale(0.0f);

    Step(30);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);

    GetEngine().GetTime().SetTimeScale(1.0f);
    // The scaled tween has gained nothing so far and needs all sixty frames. The unscaled one was
    // halfway, ends after thirty of them and must stay at 1 for the rest.
    Step(60);
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_EQ(unscaled, 1.0f);
}

}  // namespace
}  // namespace Veltra
