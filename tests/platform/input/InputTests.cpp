/*
 * Checks how Input turns raw events into touches and key states, one frame at a time. A test fills
 * a source, calls BeginFrame, which polls that source, and then compares what Input reports for
 * the frame. Most behaviour sits in two tables of scripts, each run frame by frame on a single
 * Input, so a frame's expected result builds on the frames before it. Separate tests cover
 * warnings, bad indexes, frames without a source, and Input working together with ScriptedInput.
 */
#include "platform/input/Input.h"

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/InputSource.h"
#include "platform/input/InputTestPrinters.h"
#include "platform/input/ScriptedInput.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

// Names each generated test after its case.
template <typename Case>
std::string InputCaseName(const testing::TestParamInfo<Case>& testInfo) {
    // GoogleTest builds the test's name from this text, so case names must be unique within a
    // suite and hold no spaces or punctuation.
    return testInfo.param.name;
}

// Hands out exactly the events it was given for the next poll.
class ListSource : public InputSource {
public:
    void Poll(std::vector<InputEvent>& out) override {
        // Appends, as Poll only adds to the list it is given. Clearing afterwards makes the events
        // last for one poll, so a second poll without a new list gives an empty frame.
        out.insert(out.end(), next.begin(), next.end());
        next.clear();
    }
    std::vector<InputEvent> next;
};

InputEvent Down(int id, float x, float y) { return InputEvent::FingerDown{id, Vector2{x, y}}; }
InputEvent MoveTo(int id, float x, float y) { return InputEvent::FingerMove{id, Vector2{x, y}}; }
InputEvent Up(int id, float x, float y) { return InputEvent::FingerUp{id, Vector2{x, y}}; }
InputEvent CancelOf(int id) { return InputEvent::FingerCancel{id}; }
InputEvent KeyDownOf(Key key) { return InputEvent::KeyDown{key}; }
InputEvent KeyUpOf(Key key) { return InputEvent::KeyUp{key}; }

// The delta defaults to zero, which is what the tables expect for a touch that has just begun or
// is held still.
Touch At(int id, TouchPhase phase, Vector2 position, Vector2 delta = Vector2{0.0f, 0.0f}) {
    return Touch{id, phase, position, delta};
}

using InputEvents = std::vector<InputEvent>;
using Touches = std::vector<Touch>;
constexpr auto B = TouchPhase::Began;
constexpr auto M = TouchPhase::Moved;
constexpr auto S = TouchPhase::Stationary;
constexpr auto E = TouchPhase::Ended;
constexpr auto C = TouchPhase::Canceled;

// ---- Touches ---------------------------------------------------------------------

struct TouchFrame {
    // Events that arrive between the previous frame and this one, in order.
    InputEvents events;
    // The whole list after the frame, in order; an empty list means that no touch may be left.
    Touches expected;
};

struct TouchScript {
    const char* name;
    std::vector<TouchFrame> frames;
};

// Without this GoogleTest would show the parameter as raw bytes.
void PrintTo(const TouchScript& c, std::ostream* out) { *out << c.name; }

class InputTouchScript : public testing::TestWithParam<TouchScript> {};

TEST_P(InputTouchScript, GivesExpectedTouchesFrameByFrame) {
    ListSource source;
    // One Input lives through the whole script, since phases and deltas depend on the frame
    // before.
    Input input;
    int frame = 1;
    for (const TouchFrame& step : GetParam().frames) {
        // Must be set before BeginFrame, which polls the source. Frames with no events are
        // assigned too and run as empty frames.
        source.next = step.events;
        input.BeginFrame(&source);
        EXPECT_EQ(input.Touches(), step.expected) << "frame " << frame;
        EXPECT_EQ(input.TouchCount(), static_cast<int>(step.expected.size())) << "frame " << frame;
        ++frame;
    }
}

const Vector2 screenOrigin{0.0f, 0.0f};

// Several moves in one frame merge: (2,1) then (5,3) give one Moved at (5,3) with delta (5,3), and
// (4,7) in the next frame gives (-1,4). A touch shows Began in its first frame whatever else
// happens there, and a lift or cancel from that frame is held over to the next. A reused finger id
// can therefore appear twice in one frame, first the old touch as Ended, then the new one as
// Began. Moving away and back leaves no net movement, so the touch counts as Stationary.
INSTANTIATE_TEST_SUITE_P(
    Scripts, InputTouchScript,
    testing::Values(
        TouchScript{
            "HeldStillIsStationaryAfterItsFirstFrame",
            {{{Down(1, 10, 20)}, {At(1, B, {10, 20})}}, {{}, {At(1, S, {10, 20})}}, {{}, {At(1, S, {10, 20})}}}},
        TouchScript{"DragReportsMovementSinceTheLastFrame",
                    {{{Down(1, 0, 0)}, {At(1, B, screenOrigin)}},
                     {{MoveTo(1, 2, 1), MoveTo(1, 5, 3)}, {At(1, M, {5, 3}, {5, 3})}},
                     {{MoveTo(1, 4, 7)}, {At(1, M, {4, 7}, {-1, 4})}},
                     {{}, {At(1, S, {4, 7})}},
                     {{Up(1, 4, 7)}, {At(1, E, {4, 7})}},
                     {{}, {}}}},
        TouchScript{"LiftAfterMovingInTheSameFrameEndsWithTheDelta",
                    {{{Down(3, 1, 1)}, {At(3, B, {1, 1})}},
                     {{MoveTo(3, 2, 2), Up(3, 6, 5)}, {At(3, E, {6, 5}, {5, 4})}},
                     {{}, {}}}},
        TouchScript{"QuickTapWithinOneFrameIsNotLost",
                    {{{Down(0, 7, 8), Up(0, 7, 8)}, {At(0, B, {7, 8})}}, {{}, {At(0, E, {7, 8})}}, {{}, {}}}},
        TouchScript{"QuickTapShowsWhereTheFingerWasLifted",
                    {{{Down(0, 1, 1), Up(0, 3, 1)}, {At(0, B, {3, 1})}}, {{}, {At(0, E, {3, 1})}}}},
        TouchScript{"FingerThatMovesInItsFirstFrameBeginsWhereItGot",
                    {{{Down(2, 0, 0), MoveTo(2, 4, 4)}, {At(2, B, {4, 4})}}, {{}, {At(2, S, {4, 4})}}}},
        TouchScript{"MovingAwayAndBackWithinAFrameIsStationary",
                    {{{Down(1, 5, 5)}, {At(1, B, {5, 5})}}, {{MoveTo(1, 9, 9), MoveTo(1, 5, 5)}, {At(1, S, {5, 5})}}}},
        TouchScript{"CancelShowsCanceledForOneFrame",
                    {{{Down(4, 1, 2)}, {At(4, B, {1, 2})}}, {{CancelOf(4)}, {At(4, C, {1, 2})}}, {{}, {}}}},
        TouchScript{"CancelInTheFirstFrameShowsNextFrame",
                    {{{Down(4, 1, 2), CancelOf(4)}, {At(4, B, {1, 2})}}, {{}, {At(4, C, {1, 2})}}, {{}, {}}}},
        TouchScript{"TouchesKeepTheOrderTheirFingersWentDown",
                    {{{Down(2, 0, 0)}, {At(2, B, screenOrigin)}},
                     {{Down(1, 5, 5)}, {At(2, S, screenOrigin), At(1, B, {5, 5})}},
                     {{Down(7, 9, 9), Up(2, 0, 0)}, {At(2, E, screenOrigin), At(1, S, {5, 5}), At(7, B, {9, 9})}},
                     {{MoveTo(1, 6, 5)}, {At(1, M, {6, 5}, {1, 0}), At(7, S, {9, 9})}}}},
        TouchScript{"FingerIdReusedTheFrameAfterItsLiftIsANewTouch",
                    {{{Down(0, 1, 1), Up(0, 1, 1)}, {At(0, B, {1, 1})}},
                     {{Down(0, 5, 5), Up(0, 5, 5)}, {At(0, E, {1, 1}), At(0, B, {5, 5})}},
                     {{}, {At(0, E, {5, 5})}},
                     {{}, {}}}},
        TouchScript{"EventsAfterALiftBelongToNoTouch",
                    {{{Down(1, 0, 0)}, {At(1, B, screenOrigin)}},
                     {{Up(1, 0, 0), MoveTo(1, 8, 8), CancelOf(1)}, {At(1, E, screenOrigin)}},
                     {{MoveTo(1, 9, 9)}, {}}}},
        TouchScript{"UnknownFingerEventsAreIgnored",
                    {{{MoveTo(9, 1, 1), Up(9, 1, 1), CancelOf(9)}, {}},
                     {{Down(1, 0, 0), MoveTo(9, 3, 3)}, {At(1, B, screenOrigin)}},
                     {{Up(9, 2, 2)}, {At(1, S, screenOrigin)}}}},
        TouchScript{"SecondDownOfAHeldFingerIsIgnored",
                    {{{Down(1, 0, 0)}, {At(1, B, screenOrigin)}}, {{Down(1, 9, 9)}, {At(1, S, screenOrigin)}}}}),
    InputCaseName<TouchScript>);

TEST(InputTouches, SecondDownOfAHeldFingerIsLogged) {
    Testing::LogCapture log;
    ListSource source;
    Input input;
    // Both downs fall in the same frame, so the finger already counts as down while that frame's
    // events are still being read.
    source.next = {Down(5, 0, 0), Down(5, 1, 1)};
    input.BeginFrame(&source);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Input: finger 5 went down while already down; the second down is ignored."))
        << log;
}

TEST(InputTouches, GetTouchReturnsTheListedTouch) {
    ListSource source;
    Input input;
    source.next = {Down(3, 1, 2), Down(8, 4, 5)};
    input.BeginFrame(&source);
    // An ASSERT, so that a wrong count stops the test before GetTouch is called with an index out
    // of range.
    ASSERT_EQ(input.TouchCount(), 2);
    // The argument is a place in the list, not a finger id: index 0 holds finger 3 because it went
    // down first.
    EXPECT_EQ(input.GetTouch(0), At(3, B, {1, 2}));
    EXPECT_EQ(input.GetTouch(1), At(8, B, {4, 5}));
}

// GoogleTest runs suites whose name ends in DeathTest ahead of the others.
TEST(InputTouchesDeathTest, GetTouchOutOfRangeIsACallerBug) {
    Input input;
    input.BeginFrame(nullptr);
    // With no touches even index 0 is out of range. A debug build must die with this message,
    // where the parentheses are escaped because the text is a pattern. With NDEBUG the macro
    // merely runs the call, which then has to return.
    EXPECT_DEBUG_DEATH(input.GetTouch(0), "check TouchCount\\(\\) first");
    EXPECT_DEBUG_DEATH(input.GetTouch(-1), "check TouchCount\\(\\) first");
}

TEST(InputTouches, FrameWithoutSourceStillMovesTouchesOn) {
    ListSource source;
    Input input;
    // Finger 2 taps within the frame, so its end is still owed when the source is gone. The next
    // frame pays it out even with a null source, while finger 1, never lifted, stays Stationary.
    source.next = {Down(1, 0, 0), Down(2, 3, 3), Up(2, 3, 3)};
    input.BeginFrame(&source);
    input.BeginFrame(nullptr);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(input.Touches(), (Touches{At(1, S, screenOrigin), At(2, E, {3, 3})}));
    input.BeginFrame(nullptr);
    EXPECT_EQ(input.Touches(), (Touches{At(1, S, screenOrigin)}));
}

// ---- Keys ------------------------------------------------------------------------

struct KeyFrame {
    InputEvents events;
    // The three flags are the expected answers of GetKey, GetKeyDown and GetKeyUp for Space. They
    // are not exclusive, and more than one can be true in a frame.
    bool held;
    bool down;
    bool up;
};

struct KeyScript {
    const char* name;
    std::vector<KeyFrame> frames;
};

void PrintTo(const KeyScript& c, std::ostream* out) { *out << c.name; }

class InputKeyScript : public testing::TestWithParam<KeyScript> {};

TEST_P(InputKeyScript, GivesExpectedKeyStatesFrameByFrame) {
    ListSource source;
    Input input;
    int frame = 1;
    for (const KeyFrame& step : GetParam().frames) {
        // As with touches, the events have to be in place before BeginFrame polls them.
        source.next = step.events;
        input.BeginFrame(&source);
        EXPECT_EQ(input.GetKey(Key::Space), step.held) << "held, frame " << frame;
        EXPECT_EQ(input.GetKeyDown(Key::Space), step.down) << "down, frame " << frame;
        EXPECT_EQ(input.GetKeyUp(Key::Space), step.up) << "up, frame " << frame;
        ++frame;
    }
}

const InputEvent spaceDown = KeyDownOf(Key::Space);
const InputEvent spaceUp = KeyUpOf(Key::Space);

// A tap inside one frame reads as held and down in that frame, though the key is already up again,
// and its release shows in the next. If the key is pressed again in that next frame, held, down
// and up are all true at once. Two taps in one frame merge into one press and one release. A
// repeated down of a held key is no new press, and a release of a key that is not held gives
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Scripts, InputKeyScript,
    testing::Values(
        KeyScript{"PressHoldRelease",
                  {{{spaceDown}, true, true, false},
                   {{}, true, false, false},
                   {{spaceUp}, false, false, true},
                   {{}, false, false, false}}},
        KeyScript{"PressAndReleaseWithinOneFrameIsNotLost",
                  {{{spaceDown, spaceUp}, true, true, false}, {{}, false, false, true}, {{}, false, false, false}}},
        KeyScript{"SystemKeyRepeatIsNoNewPress",
                  {{{spaceDown}, true, true, false}, {{spaceDown, spaceDown}, true, false, false}}},
        KeyScript{"ReleaseOfAKeyNotHeldIsIgnored", {{{spaceUp}, false, false, false}, {{}, false, false, false}}},
        KeyScript{
            "ReleaseAndPressAgainInOneFrame",
            {{{spaceDown}, true, true, false}, {{spaceUp, spaceDown}, true, true, true}, {{}, true, false, false}}},
        KeyScript{
            "TapThenPressAgainNextFrame",
            {{{spaceDown, spaceUp}, true, true, false}, {{spaceDown}, true, true, true}, {{}, true, false, false}}},
        KeyScript{"DoubleTapWithinOneFrameCountsOnce",
                  {{{spaceDown, spaceUp, spaceDown, spaceUp}, true, true, false}, {{}, false, false, true}}},
        KeyScript{"OtherKeysLeaveItAlone",
                  {{{KeyDownOf(Key::A), KeyDownOf(Key::Minus)}, false, false, false},
                   {{KeyUpOf(Key::A)}, false, false, false}}}),
    InputCaseName<KeyScript>);

TEST(InputKeys, KeysAreIndependentOfEachOther) {
    ListSource source;
    Input input;
    source.next = {KeyDownOf(Key::A), KeyDownOf(Key::F12)};
    input.BeginFrame(&source);
    // The second frame brings only the release of A. F12 stays held without any event of its own,
    // but its press belonged to the first frame, so GetKeyDown is false again.
    source.next = {KeyUpOf(Key::A)};
    input.BeginFrame(&source);
    EXPECT_TRUE(input.GetKeyUp(Key::A));
    EXPECT_TRUE(input.GetKey(Key::F12));
    EXPECT_FALSE(input.GetKeyDown(Key::F12));
    EXPECT_FALSE(input.GetKey(Key::B));
}

TEST(InputKeys, ValueThatIsNoKeyIsLoggedAndIgnored) {
    Testing::LogCapture log;
    // KeyCount is one past the last key value, 62 according to the warning below; -1 is one before
    // the first. Together they test both ends of the range.
    const auto noKey = static_cast<Key>(KeyCount);
    ListSource source;
    Input input;
    source.next = {KeyDownOf(noKey), KeyDownOf(static_cast<Key>(-1))};
    input.BeginFrame(&source);
    // These queries run before the log is checked, so asking about a value that is no key must
    // answer false and add no warning: just the two from the events are expected.
    EXPECT_FALSE(input.GetKey(noKey));
    EXPECT_FALSE(input.GetKeyDown(static_cast<Key>(-1)));
    EXPECT_EQ(log.Messages(LogType::Warning),
              (std::vector<std::string>{"Input: key value 62 is no key; its event is ignored.",
                                        "Input: key value -1 is no key; its event is ignored."}));
}

// ---- With a scripted source ------------------------------------------------------

TEST(InputWithScriptedSource, ScriptedEventsArriveAtTheirFrames) {
    ScriptedInput script;
    // The first poll is frame 1. The key event for frame 3 is queued after the one for frame 5, so
    // its frame number decides when it arrives, not its place in the queue.
    script.QueueAt(2, Down(1, 0, 0));
    script.QueueAt(3, MoveTo(1, 10, 0));
    script.QueueAt(5, Up(1, 10, 0));
    script.QueueAt(3, KeyDownOf(Key::Escape));
    Input input;
    std::vector<Touches> touches;
    std::vector<bool> escapeDown;
    // One frame more than the script uses, to see the ended touch leave the list in frame 6.
    for (int frame = 1; frame <= 6; ++frame) {
        input.BeginFrame(&script);
        touches.push_back(input.Touches());
        escapeDown.push_back(input.GetKeyDown(Key::Escape));
    }
    // Entry 0 is frame 1, before anything happens. Frame 4 has no event, so the finger is
    // Stationary where its move of frame 3 left it.
    EXPECT_THAT(touches,
                testing::ElementsAre(Touches{}, Touches{At(1, B, screenOrigin)}, Touches{At(1, M, {10, 0}, {10, 0})},
                                     Touches{At(1, S, {10, 0})}, Touches{At(1, E, {10, 0})}, Touches{}));
    EXPECT_THAT(escapeDown, testing::ElementsAre(false, false, true, false, false, false));
    EXPECT_EQ(script.PendingCount(), 0u);
}

TEST(InputWithScriptedSource, TapHelperGivesOneBeganThenOneEndedFrame) {
    ScriptedInput script;
    Input input;
    // Both events of the tap come out at the same poll, under finger 0 by default. Input spreads
    // them over two frames, and the third is empty.
    script.Tap(Vector2{40, 60});
    input.BeginFrame(&script);
    EXPECT_EQ(input.Touches(), (Touches{At(0, B, {40, 60})}));
    input.BeginFrame(&script);
    EXPECT_EQ(input.Touches(), (Touches{At(0, E, {40, 60})}));
    input.BeginFrame(&script);
    EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
}  // namespace Veltra
