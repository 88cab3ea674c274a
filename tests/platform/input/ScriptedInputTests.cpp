/*
 * Checks ScriptedInput by itself, without an Input behind it: which events a poll hands out, in
 * which order and at which frame. Events are queued for the next poll or for a numbered frame, and
 * each poll delivers what is due and moves the frame on by one. A table then checks that the
 * gesture and key helpers queue the right events. A last test covers asking an event for its kind.
 */
#include "platform/input/ScriptedInput.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/InputTestPrinters.h"

namespace Veltra {
namespace {

// Names each generated test after its case.
template <typename Case>
std::string ScriptedCaseName(const testing::TestParamInfo<Case>& testInfo) {
    return testInfo.param.name;
}

using InputEvents = std::vector<InputEvent>;

// Starts from an empty list, so the result is exactly what this one poll delivered. It also
// advances the script by a frame, which is why some tests call it and drop the result.
InputEvents PollOnce(ScriptedInput& script) {
    InputEvents out;
    script.Poll(out);
    return out;
}

const InputEvent keyA = InputEvent::KeyDown{Key::A};
const InputEvent keyB = InputEvent::KeyDown{Key::B};
const InputEvent keyC = InputEvent::KeyDown{Key::C};

TEST(ScriptedInputQueue, QueuedEventsComeOutAtTheNextPollOnly) {
    ScriptedInput script;
    script.Queue(keyA);
    script.Queue(keyB);
    EXPECT_EQ(PollOnce(script), (InputEvents{keyA, keyB}));
    EXPECT_EQ(PollOnce(script), InputEvents{});
}

TEST(ScriptedInputQueue, PollAppendsWithoutTouchingWhatIsThere) {
    ScriptedInput script;
    script.Queue(keyB);
    // The list already holds an event, which must stay in front; a Poll that cleared or overwrote
    // the list would lose it.
    InputEvents out{keyA};
    script.Poll(out);
    EXPECT_EQ(out, (InputEvents{keyA, keyB}));
}

TEST(ScriptedInputFrames, FirstPollIsFrameOneAndEachPollAdvances) {
    ScriptedInput script;
    // Frame names the frame of the coming poll, so it is 1 before any poll and 3 after two.
    EXPECT_EQ(script.Frame(), 1);
    PollOnce(script);
    PollOnce(script);
    EXPECT_EQ(script.Frame(), 3);
}

TEST(ScriptedInputFrames, TimedEventsWaitForTheirFrame) {
    ScriptedInput script;
    // Queued in reverse on purpose of the check: poll 1 gives nothing, poll 2 gives keyB, and poll
    // 3 gives keyA.
    script.QueueAt(3, keyA);
    script.QueueAt(2, keyB);
    EXPECT_EQ(PollOnce(script), InputEvents{});
    EXPECT_EQ(PollOnce(script), InputEvents{keyB});
    EXPECT_EQ(PollOnce(script), InputEvents{keyA});
    EXPECT_EQ(script.PendingCount(), 0u);
}

TEST(ScriptedInputFrames, EventsOfOneFrameKeepTheOrderTheyWereQueuedIn) {
    ScriptedInput script;
    script.QueueAt(1, keyC);
    // The next poll is frame 1, so Queue and QueueAt(1) aim at the same frame. The events come out
    // in the order of the calls and are not grouped by the method used.
    script.Queue(keyA);
    script.QueueAt(1, keyB);
    EXPECT_EQ(PollOnce(script), (InputEvents{keyC, keyA, keyB}));
}

TEST(ScriptedInputFrames, EventForAFramePassedComesOutAtTheNextPoll) {
    ScriptedInput script;
    script.SetFrame(10);
    // Frame 4 has passed when the script stands at 10. The event is late rather than lost, and
    // comes out together with the one due at frame 10.
    script.QueueAt(4, keyA);
    script.QueueAt(10, keyB);
    EXPECT_EQ(PollOnce(script), (InputEvents{keyA, keyB}));
}

TEST(ScriptedInputFrames, SetFrameChoosesTheFrameOfTheNextPoll) {
    ScriptedInput script;
    script.QueueAt(20, keyA);
    script.QueueAt(21, keyB);
    script.SetFrame(20);
    EXPECT_EQ(PollOnce(script), InputEvents{keyA});
    // The poll was for frame 20 and moved on to 21, so keyB, due at 21, is still pending.
    EXPECT_EQ(script.Frame(), 21);
    EXPECT_EQ(script.PendingCount(), 1u);
}

struct HelperCase {
    const char* name;
    // The helpers take different arguments, so each case wraps its call in a function that needs
    // just the script.
    std::function<void(ScriptedInput&)> call;
    InputEvents expected;
};

void PrintTo(const HelperCase& c, std::ostream* out) { *out << c.name; }

class ScriptedInputHelper : public testing::TestWithParam<HelperCase> {};

TEST_P(ScriptedInputHelper, QueuesTheMatchingEventsForTheNextPoll) {
    ScriptedInput script;
    // Moves the script past its first frame, so the helpers are tried on a script already in use.
    PollOnce(script);
    GetParam().call(script);
    EXPECT_EQ(PollOnce(script), GetParam().expected);
}

const Vector2 spot{12.0f, 34.0f};

// Tap and KeyPress queue the down and the up for the same poll; the other helpers queue a single
// event. Tap without a finger uses finger 0.
INSTANTIATE_TEST_SUITE_P(
    Helpers, ScriptedInputHelper,
    testing::Values(HelperCase{"Tap",
                               [](ScriptedInput& s) { s.Tap(spot); },
                               {InputEvent::FingerDown{0, spot}, InputEvent::FingerUp{0, spot}}},
                    HelperCase{"TapWithFinger",
                               [](ScriptedInput& s) { s.Tap(spot, 3); },
                               {InputEvent::FingerDown{3, spot}, InputEvent::FingerUp{3, spot}}},
                    HelperCase{"Press", [](ScriptedInput& s) { s.Press(2, spot); }, {InputEvent::FingerDown{2, spot}}},
                    HelperCase{"Move", [](ScriptedInput& s) { s.Move(2, spot); }, {InputEvent::FingerMove{2, spot}}},
                    HelperCase{
                        "Release", [](ScriptedInput& s) { s.Release(2, spot); }, {InputEvent::FingerUp{2, spot}}},
                    HelperCase{"Cancel", [](ScriptedInput& s) { s.Cancel(2); }, {InputEvent::FingerCancel{2}}},
                    HelperCase{"KeyPress",
                               [](ScriptedInput& s) { s.KeyPress(Key::Return); },
                               {InputEvent::KeyDown{Key::Return}, InputEvent::KeyUp{Key::Return}}}),
    ScriptedCaseName<HelperCase>);

TEST(InputEventKinds, AsGivesTheEventOnlyAsItsOwnKind) {
    const InputEvent event = InputEvent::FingerMove{4, spot};
    // Stops the test on null, because the next line dereferences the pointer. As gives null for a
    // kind the event does not hold.
    ASSERT_NE(event.As<InputEvent::FingerMove>(), nullptr);
    EXPECT_EQ(event.As<InputEvent::FingerMove>()->fingerId, 4);
    EXPECT_EQ(event.As<InputEvent::FingerDown>(), nullptr);
}

}  // namespace
}  // namespace Veltra
