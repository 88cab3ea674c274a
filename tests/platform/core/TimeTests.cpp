// Fixed steps per frame: as many as game time owes, at most the frame's limit,
// with what is owed beyond it dropped rather than caught up later.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/core/Time.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

// The length of one fixed step; frame lengths below are multiples of it, so the expected counts
// can be read off directly.
constexpr float Step = Time::DefaultFixedDeltaTime;

// Runs one frame's fixed steps as the engine does; returns how many ran.
int RunFrame(Time& time, float seconds) {
    // Opens the frame before a step is asked for; EndFixedSteps closes it after the loop, and the
    // tests read the dropped count only after that.
    time.BeginFrame(seconds);
    int steps = 0;
    while (time.NextFixedStep()) ++steps;
    time.EndFixedSteps();
    return steps;
}

struct LongFrameCase {
    std::string name;
    // Real seconds, before the maximum frame length and the time scale are applied.
    float frameSeconds;
    float timeScale;
    int limit;
    int stepsRun;
    // Together with stepsRun this makes up the whole steps owed: 10.5 steps with a limit of 4 give
    // 4 run and 6 dropped, and the half step stays owed.
    std::int64_t stepsDropped;
};

// Lets GoogleTest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const LongFrameCase& c) { return out << c.name; }

class LongFrameTest : public ::testing::TestWithParam<LongFrameCase> {};

TEST_P(LongFrameTest, RunsAtMostTheLimitDropsTheRestAndKeepsGameTime) {
    const LongFrameCase& c = GetParam();
    Time time;
    time.SetMaximumFixedStepsPerFrame(c.limit);
    time.SetTimeScale(c.timeScale);

    EXPECT_EQ(RunFrame(time, c.frameSeconds), c.stepsRun);
    EXPECT_EQ(time.DroppedFixedSteps(), c.stepsDropped);
    // The cap applies to real time and the scale comes after it, so a scaled frame may exceed the
    // maximum.
    const double frame = std::min(c.frameSeconds, Time::DefaultMaximumDeltaTime) * c.timeScale;
    EXPECT_NEAR(time.GameTime(), frame, 1e-6) << "game time advances by the whole frame";
    // Dropped steps count as passed: in "TenStepsLong" fixed time stands at 10 steps although only
    // 4 ran.
    EXPECT_NEAR(time.FixedTime(), (c.stepsRun + c.stepsDropped) * static_cast<double>(Step), 1e-6)
        << "fixed time stays on its grid of steps";
    EXPECT_LE(time.FixedTime(), time.GameTime() + 1e-6);
    // With the check above, this keeps fixed time less than one step behind game time, as with 10
    // against 10.5.
    EXPECT_GT(time.FixedTime() + Step, time.GameTime());

    // Dividing by the scale makes the frame worth one step of game time. A half step left over
    // gives 1.5 owed, which is still one step.
    EXPECT_EQ(RunFrame(time, Step / c.timeScale), 1) << "the next ordinary frame catches nothing up";
    // The count is a running total, so a frame that drops nothing leaves it unchanged.
    EXPECT_EQ(time.DroppedFixedSteps(), c.stepsDropped);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Frames, LongFrameTest,
                         ::testing::Values(LongFrameCase{"OneStep", Step, 1.0f, 4, 1, 0},
                                           LongFrameCase{"TwoAndAHalfSteps", 2.5f * Step, 1.0f, 4, 2, 0},
                                           LongFrameCase{"AsManyAsTheLimit", 4.0f * Step, 1.0f, 4, 4, 0},
                                           LongFrameCase{"TenStepsLong", 10.5f * Step, 1.0f, 4, 4, 6},
                                           LongFrameCase{"AStallCountsAsTheMaximumFrame", 10.0f, 1.0f, 4, 4, 16},
                                           LongFrameCase{"ALimitOfOne", 3.0f * Step, 1.0f, 1, 1, 2},
                                           LongFrameCase{"EightTimesRealTime", Step, 8.0f, 4, 4, 4},
                                           LongFrameCase{"ALimitAboveWhatIsOwed", 10.0f * Step, 1.0f, 12, 10, 0}),
                         [](const ::testing::TestParamInfo<LongFrameCase>& param) { return param.param.name; });

TEST(TimeTest, TheDefaultLimitLetsAFrameOfFifteenPerSecondKeepUp) {
    Time time;
    EXPECT_EQ(time.MaximumFixedStepsPerFrame(), Time::DefaultMaximumFixedStepsPerFrame);
    // Fifteen frames of 1/15 second make one second, which fixed time must reach without a dropped
    // step.
    for (int frame = 0; frame < 15; ++frame) RunFrame(time, 1.0f / 15.0f);
    EXPECT_EQ(time.DroppedFixedSteps(), 0);
    EXPECT_NEAR(time.FixedTime(), 1.0, 1e-4);
}

TEST(TimeTest, ALimitBelowOneStepIsRefused) {
    Testing::LogCapture log;
    Time time;
    time.SetMaximumFixedStepsPerFrame(3);
    // The earlier 3 must survive, which tells a refusal from a clamp to 1.
    time.SetMaximumFixedStepsPerFrame(0);
    EXPECT_EQ(time.MaximumFixedStepsPerFrame(), 3);
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "Time: a frame must be allowed at least one fixed step; the limit stays unchanged."))
        << log;
}

}  // namespace
}  // namespace Veltra
