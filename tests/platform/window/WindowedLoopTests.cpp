// The windowed loop with a scripted window: the window's state as application
// pause, closing as pause-then-quit, real frame times, and what reaches the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "platform/system/TerminationSignals.h"
#include "platform/window/Screen.h"
#include "platform/window/ScriptedWindow.h"
#include "platform/window/WindowedLoop.h"
#include "support/EngineFixture.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Writes down every pause, resume and quit the game is told about.
class Journal final : public Component {
public:
    // Keeps a reference only, so the list must outlive the component; the fixture sees to that by
    // shutting the engine down first.
    explicit Journal(std::vector<std::string>& lines) : lines_(lines) {}
    void OnApplicationPause(bool paused) override { lines_.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { lines_.push_back("quit"); }

private:
    std::vector<std::string>& lines_;
};

// Surrounds a loop with things a test controls: the scripted window, a clock moved by hand, a
// count of presented frames and a journal of what the game was told. The engine lives in the base
// class and so outlasts these members, which is why the destructor has to end it early.
class WindowedLoopTest : public Testing::EngineFixture {
protected:
    WindowedLoopTest() {
        // The screen's size and wheel are shared by the whole process, so values left by another
        // test are cleared here and this test's own are cleared at the end.
        Screen::Reset();
        MainScene().CreateObject("Listener").AddComponent<Journal>(journal);
    }
    ~WindowedLoopTest() override {
        // The journal goes before the engine: no quit call may reach it afterwards.
        GetEngine().Shutdown();
        Screen::Reset();
    }

    // The loop works on the fixture's own window, and its callbacks capture this, so it must not
    // outlive the fixture. A test keeps it as a local and can go on queueing events and moving the
    // clock after it is made.
    WindowedLoop MakeLoop() {
        return WindowedLoop(
            GetEngine(), window, [this] { ++presented; }, [this] { return now; });
    }

    Testing::ScriptedWindow window;
    std::vector<std::string> journal;
    // In seconds. It stands still unless a test moves it, so by default a frame lasts no time.
    double now = 100.0;
    int presented = 0;
};

// ---- The window's state as application pause --------------------------------------------

struct PauseCase {
    const char* name;
    // What the window says in each tick, one list per tick.
    std::vector<std::vector<WindowEventKind>> ticks;
    std::vector<std::string> expected;
};

void PrintTo(const PauseCase& c, std::ostream* out) { *out << c.name; }

class WindowPauseTest : public WindowedLoopTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(WindowPauseTest, SendsEachChangeOfPauseOnce) {
    WindowedLoop loop = MakeLoop();
    for (const auto& tick : GetParam().ticks) {
        // Events queued together reach the loop in one Tick, so only the state they leave behind
        // counts: a loss and a regain of focus in the same list cancel out.
        for (WindowEventKind kind : tick) window.Queue({kind});
        ASSERT_TRUE(loop.Tick());
    }
    EXPECT_THAT(journal, ElementsAreArray(GetParam().expected));
}

using K = WindowEventKind;

// Being minimised and being unfocused are two separate reasons to pause, and the game runs only
// when neither holds. In RestoringAWindowWithoutFocusStaysPaused, the lost focus pauses,
// minimising adds nothing, restoring still leaves the focus missing, and only regaining it
// resumes.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowPauseTest,
    ::testing::Values(
        PauseCase{"MinimisePausesAndRestoreResumes", {{K::Minimized}, {}, {K::Restored}}, {"pause", "resume"}},
        PauseCase{
            "LosingFocusPausesAndRegainingItResumes", {{K::FocusLost}, {}, {K::FocusGained}}, {"pause", "resume"}},
        PauseCase{"MinimisingAnUnfocusedWindowPausesOnlyOnce", {{K::FocusLost}, {K::Minimized}}, {"pause"}},
        PauseCase{"RestoringAWindowWithoutFocusStaysPaused",
                  {{K::FocusLost}, {K::Minimized}, {K::Restored}, {K::FocusGained}},
                  {"pause", "resume"}},
        PauseCase{"RepeatedMinimiseEventsPauseOnce", {{K::Minimized}, {K::Minimized, K::Minimized}}, {"pause"}},
        PauseCase{"AFocusBlinkWithinOneTickChangesNothing", {{K::FocusLost, K::FocusGained}}, {}},
        PauseCase{"FocusGainedWhileRunningSendsNothing", {{K::FocusGained}, {K::Restored}}, {}},
        PauseCase{"EveryRoundTripPausesAndResumesAgain",
                  {{K::Minimized}, {K::Restored}, {K::FocusLost}, {K::FocusGained}},
                  {"pause", "resume", "pause", "resume"}}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- Closing ----------------------------------------------------------------------------------

TEST_F(WindowedLoopTest, ClosingTheWindowPausesThenQuits) {
    WindowedLoop loop = MakeLoop();
    ASSERT_TRUE(loop.Tick());
    window.Queue({K::CloseRequested});
    EXPECT_FALSE(loop.Tick());
    EXPECT_THAT(journal, ElementsAre("pause", "quit"));
    EXPECT_TRUE(loop.Ended());
}

TEST_F(WindowedLoopTest, ClosingAMinimisedWindowQuitsWithoutPausingAgain) {
    WindowedLoop loop = MakeLoop();
    window.Queue({K::Minimized});
    ASSERT_TRUE(loop.Tick());
    // No frame has run since the pause, so there is nothing new to pause for and the quit follows
    // directly.
    window.Queue({K::CloseRequested});
    EXPECT_FALSE(loop.Tick());
    EXPECT_THAT(journal, ElementsAre("pause", "quit"));
}

// The unfocused window went on playing after its pause; its save is older than the screen.
TEST_F(WindowedLoopTest, ClosingAnUnfocusedWindowThatKeptPlayingPausesAgain) {
    WindowedLoop loop = MakeLoop();
    window.Queue({K::FocusLost});
    ASSERT_TRUE(loop.Tick());
    // A frame played after the pause. It is what makes closing send a second pause, with no resume
    // in between.
    ASSERT_TRUE(loop.Tick());
    window.Queue({K::CloseRequested});
    EXPECT_FALSE(loop.Tick());
    EXPECT_THAT(journal, ElementsAre("pause", "pause", "quit"));
}

// Runs with the signal handlers installed, and takes them out again so that later tests get the
// previous behaviour back.
class TerminationSignalLoopTest : public WindowedLoopTest, public ::testing::WithParamInterface<int> {
protected:
    TerminationSignalLoopTest() { TerminationSignals::Install(); }
    ~TerminationSignalLoopTest() override { TerminationSignals::Uninstall(); }
};

TEST_P(TerminationSignalLoopTest, ASignalClosesTheGameAsTheWindowsCloseDoes) {
    WindowedLoop loop = MakeLoop();
    ASSERT_TRUE(loop.Tick());
    // raise returns only after the handler has run, so the next Tick is the first that can notice
    // the signal. Without the installed handler, the default action would end the test program
    // here.
    ASSERT_EQ(std::raise(GetParam()), 0);
    EXPECT_FALSE(loop.Tick());
    // Still the one frame from before the signal: the closing Tick runs none.
    EXPECT_EQ(loop.FrameCount(), 1);
    EXPECT_THAT(journal, ElementsAre("pause", "quit"));
}

// gtest accepts only letters, digits and underscores in these names, so what NameOf returns has to
// keep to them.
INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalLoopTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& test) { return std::string(TerminationSignals::NameOf(test.param)); });

TEST_F(WindowedLoopTest, ANoteToCloseRunsNoFurtherFrame) {
    WindowedLoop loop = MakeLoop();
    window.Queue({K::CloseRequested});
    EXPECT_FALSE(loop.Tick());
    EXPECT_EQ(loop.FrameCount(), 0);
    EXPECT_EQ(presented, 0);
    // The journal below also shows that ticking an ended loop sends no second pause or quit.
    EXPECT_FALSE(loop.Tick()) << "an ended loop stays ended";
    EXPECT_THAT(journal, ElementsAre("pause", "quit"));
}

TEST_F(WindowedLoopTest, RunStopsAfterMaxFramesPausingThenQuitting) {
    WindowedLoop loop = MakeLoop();
    // The clock never moves here, so the limit counts frames and not time.
    EXPECT_EQ(loop.Run({5}), 5);
    EXPECT_EQ(presented, 5);
    EXPECT_EQ(GetEngine().GetTime().FrameCount(), 5);
    EXPECT_THAT(journal, ElementsAre("pause", "quit"));
}

TEST_F(WindowedLoopTest, TheGameAskingToQuitEndsTheLoopAfterThatFrame) {
    WindowedLoop loop = MakeLoop();
    ASSERT_TRUE(loop.Tick());
    GetEngine().RequestQuit();
    // The request came between two ticks, so this one closes the loop without another frame and
    // the count stays at 1.
    EXPECT_FALSE(loop.Tick());
    EXPECT_EQ(loop.FrameCount(), 1);
    EXPECT_THAT(journal, ElementsAre("pause", "quit"));
}

// ---- Frames -------------------------------------------------------------------------------------

TEST_F(WindowedLoopTest, AMinimisedWindowRunsNoFramesAndWaitsForEvents) {
    WindowedLoop loop = MakeLoop();
    window.Queue({K::Minimized});
    ASSERT_TRUE(loop.Tick());
    ASSERT_TRUE(loop.Tick());
    EXPECT_EQ(loop.FrameCount(), 0);
    // One wait for each minimised tick. Without it the loop would spin at full speed while it has
    // nothing to draw.
    EXPECT_EQ(window.Waits(), 2u);
    window.Queue({K::Restored});
    ASSERT_TRUE(loop.Tick());
    EXPECT_EQ(loop.FrameCount(), 1);
    EXPECT_EQ(presented, 1);
}

TEST_F(WindowedLoopTest, AnUnfocusedWindowKeepsDrawing) {
    WindowedLoop loop = MakeLoop();
    window.Queue({K::FocusLost});
    ASSERT_TRUE(loop.Tick());
    // Losing focus pauses the game but, unlike minimising, does not stop its frames.
    EXPECT_EQ(loop.FrameCount(), 1);
}

TEST_F(WindowedLoopTest, FramesLastAsLongAsTheClockSays) {
    WindowedLoop loop = MakeLoop();
    // The first frame is measured from the making of the loop: from 100.0 to 100.025 is 0.025
    // seconds.
    now += 0.025;
    ASSERT_TRUE(loop.Tick());
    EXPECT_FLOAT_EQ(GetEngine().GetTime().UnscaledDeltaTime(), 0.025f);
    now += 0.010;
    ASSERT_TRUE(loop.Tick());
    EXPECT_FLOAT_EQ(GetEngine().GetTime().UnscaledDeltaTime(), 0.010f);
}

TEST_F(WindowedLoopTest, AStallCountsAsTheLongestFrameAndKeepsTheFixedStep) {
    WindowedLoop loop = MakeLoop();
    const Time& time = GetEngine().GetTime();
    now += 5.0;
    ASSERT_TRUE(loop.Tick());
    // The five seconds are cut to the longest frame allowed, so the game doesn't try to catch up
    // on all of them.
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), time.MaximumDeltaTime());
    EXPECT_FLOAT_EQ(time.FixedDeltaTime(), Time::DefaultFixedDeltaTime);
    // Fixed steps advance in whole units, so their time may differ from the game's by up to one
    // step.
    EXPECT_NEAR(time.FixedTime(), time.GameTime(), time.FixedDeltaTime());
}

TEST_F(WindowedLoopTest, TheClockGoingBackwardsGivesAnEmptyFrame) {
    WindowedLoop loop = MakeLoop();
    // The difference would be -1 second; it becomes exactly 0, so game time never runs backwards.
    now -= 1.0;
    ASSERT_TRUE(loop.Tick());
    EXPECT_EQ(GetEngine().GetTime().UnscaledDeltaTime(), 0.0f);
}

// ---- What reaches the game ------------------------------------------------------------------

TEST_F(WindowedLoopTest, TheScreenTakesTheDrawableSizeAndResizes) {
    WindowedLoop loop = MakeLoop();
    // No Resized event goes with this change, so the first Tick must take the size from the window
    // itself.
    window.SetDrawableSize(1600, 900);
    ASSERT_TRUE(loop.Tick());
    EXPECT_EQ(Screen::Width(), 1600);
    EXPECT_EQ(Screen::Height(), 900);
    window.SetDrawableSize(900, 1600);
    window.Queue({K::Resized, 900, 1600});
    ASSERT_TRUE(loop.Tick());
    EXPECT_EQ(Screen::Width(), 900);
    EXPECT_EQ(Screen::Height(), 1600);
}

TEST_F(WindowedLoopTest, TheWindowIsTheEnginesInputSource) {
    WindowedLoop loop = MakeLoop();
    // The press travels through the window's Poll, which the engine reads as its input.
    window.input.Press(0, {10.0f, 20.0f});
    ASSERT_TRUE(loop.Tick());
    ASSERT_EQ(GetEngine().GetInput().TouchCount(), 1);
    EXPECT_EQ(GetEngine().GetInput().GetTouch(0).position, (Vector2{10.0f, 20.0f}));
}

TEST_F(WindowedLoopTest, TheWheelOfEachFrameReachesTheScreen) {
    WindowedLoop loop = MakeLoop();
    window.TurnWheel({0.0f, 2.0f});
    ASSERT_TRUE(loop.Tick());
    EXPECT_EQ(Screen::WheelDelta(), (Vector2{0.0f, 2.0f}));
    // Taking the wheel empties it, so a frame without a new turn must overwrite the old value with
    // zero.
    ASSERT_TRUE(loop.Tick());
    EXPECT_EQ(Screen::WheelDelta(), (Vector2{0.0f, 0.0f}));
}

TEST_F(WindowedLoopTest, TheLoopLetsGoOfTheEngineInputWhenItEnds) {
    {
        WindowedLoop loop = MakeLoop();
        ASSERT_TRUE(loop.Tick());
    }
    window.input.Press(0, {1.0f, 1.0f});
    // Steps the engine without a loop. The window still holds a press, but the destroyed loop has
    // unhooked it, so no touch arrives; a window left connected would be polled here.
    Step();
    EXPECT_EQ(GetEngine().GetInput().TouchCount(), 0);
    EXPECT_THAT(journal, IsEmpty()) << "destroying a loop that never ended tells the game nothing";
}

}  // namespace
}  // namespace Veltra
