/*
 * Runs small coroutines through the scheduler and checks in which frame each one resumes, what
 * stopping does, and where exceptions go. Most tests start a routine, which runs at once to its
 * first wait, then advance time and tick frame by frame. The routines report through references to
 * the test's own variables: run counters, frame numbers, an event list, or a flag set when their
 * frame is destroyed. Those variables therefore have to stay alive as long as the routine may
 * still run. Warnings and errors are read back through a log capture.
 */
#include "platform/core/RoutineScheduler.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;
using Veltra::LogType;
using Veltra::NextFrame;
using Veltra::Routine;
using Veltra::RoutineHandle;
using Veltra::RoutineScheduler;
using Veltra::Time;
using Veltra::WaitForSeconds;
using Veltra::WaitForSecondsRealtime;
using Veltra::WaitUntil;
using Veltra::WaitWhile;
using Veltra::Testing::LogCapture;
using Events = std::vector<std::string>;

constexpr float FrameTime = 1.0f / 60.0f;

// Sets its flag when destroyed, so a test can tell whether a routine's frame is gone.
struct DestructionProbe {
    // Belongs to the test, not to the routine, so it can still be read once the frame is gone.
    bool* destroyed;
    ~DestructionProbe() { *destroyed = true; }
};

// ---- Routines the tests run ----

Routine RecordFrameAfter(WaitForSeconds wait, const Time& time, std::int64_t& resumedAt) {
    co_await wait;
    // Frames count from 1 after the first BeginFrame, so a test that sets this to 0 beforehand can
    // read 0 as "not resumed yet".
    resumedAt = time.FrameCount();
}

Routine RecordFrameAfterRealtime(WaitForSecondsRealtime wait, const Time& time, std::int64_t& resumedAt) {
    co_await wait;
    resumedAt = time.FrameCount();
}

// Counts 1 when started and one more for each tick that resumes it; it does not end by itself.
Routine CountFrames(int& runs) {
    while (true) {
        ++runs;
        co_await NextFrame{};
    }
}

// The condition is true each time it is asked, so a scheduler that resumed it within the same tick
// would loop here without end.
Routine CountWithTrueCondition(int& runs) {
    while (true) {
        ++runs;
        co_await WaitUntil([] { return true; });
    }
}

// The lambdas hold the flag by reference, so a test can flip it while the routine waits.
Routine RecordFrameAfterCondition(bool waitWhile, const bool& flag, const Time& time, std::int64_t& resumedAt) {
    if (waitWhile) {
        co_await WaitWhile([&flag] { return flag; });
    } else {
        co_await WaitUntil([&flag] { return flag; });
    }
    resumedAt = time.FrameCount();
}

// The probe lives in the coroutine frame and the loop has no exit, so the flag is set only when
// someone destroys the frame.
Routine Guarded(bool& destroyed) {
    DestructionProbe probe{&destroyed};
    while (true) {
        co_await NextFrame{};
    }
}

Routine ChildWaitingOneFrame(Events& events) {
    events.push_back("child start");
    co_await NextFrame{};
    events.push_back("child end");
}

Routine ChildWithoutWait(Events& events) {
    events.push_back("child ran");
    // Makes the function a coroutine although it has nothing to wait for.
    co_return;
}

Routine GrandChild(Events& events) {
    events.push_back("grandchild start");
    co_await NextFrame{};
    co_await NextFrame{};
    events.push_back("grandchild end");
}

Routine ChildAwaitingGrandChild(Events& events) {
    events.push_back("child start");
    co_await GrandChild(events);
    events.push_back("child end");
}

// The factory is taken by value, so it lives in the coroutine frame and not in the caller's
// expression.
Routine Parent(Events& events, std::function<Routine()> makeChild) {
    events.push_back("parent start");
    co_await makeChild();
    events.push_back("parent after child");
    co_await NextFrame{};
    events.push_back("parent end");
}

Routine CountOnce(int& runs) {
    ++runs;
    co_return;
}

// Each child ends without suspending, so control comes straight back here and the whole loop runs
// within one resume.
Routine AwaitManyQuickChildren(int& runs, int count) {
    for (int i = 0; i < count; ++i) {
        co_await CountOnce(runs);
    }
}

// Holds one probe of its own and one inside the awaited child, so a test can tell the two frames
// apart.
Routine ParentOfGuarded(bool& parentDestroyed, bool& childDestroyed) {
    DestructionProbe probe{&parentDestroyed};
    co_await Guarded(childDestroyed);
}

// Taken by value: when the call is returned from a lambda, a temporary string made for the
// argument is gone before the throw one frame later.
Routine ThrowAfterFrame(std::string what) {
    co_await NextFrame{};
    throw std::runtime_error(what);
}

Routine ParentCatching(Events& events) {
    try {
        // The child throws a frame later, and the exception comes out of this await, inside the
        // try block.
        co_await ThrowAfterFrame("child failed");
    } catch (const std::runtime_error& error) {
        events.push_back(std::string("caught ") + error.what());
    }
    events.push_back("parent goes on");
}

// The handle is taken by reference, because a test can fill it in after this routine has started.
// It is first read one frame later, when it has its value.
Routine StopAfterFrame(RoutineScheduler& scheduler, const RoutineHandle& target, Events& events, std::string name) {
    events.push_back(name + " start");
    co_await NextFrame{};
    events.push_back(name + " stops");
    scheduler.Stop(target);
    // Reached even when the target is this very routine: stopping does not cut off code that is
    // running.
    events.push_back(name + " after stop");
    co_await NextFrame{};
    events.push_back(name + " resumed after stop");
}

Routine RecordEachFrame(Events& events, std::string name) {
    while (true) {
        events.push_back(name);
        co_await NextFrame{};
    }
}

Routine StopOwnerAfterFrame(RoutineScheduler& scheduler, const void* owner, Events& events) {
    co_await NextFrame{};
    scheduler.StopAll(owner);
    events.push_back("stopped owner");
    co_await NextFrame{};
    events.push_back("resumed after stopping owner");
}

Routine StopEverythingAfterFrame(RoutineScheduler& scheduler, Events& events) {
    co_await NextFrame{};
    scheduler.StopEverything();
    events.push_back("stopped everything");
    co_await NextFrame{};
    events.push_back("resumed after stopping everything");
}

// The handle is a reference, since it gets its value when Start returns; the condition is first
// asked in a later tick.
Routine StopInsideCondition(RoutineScheduler& scheduler, const RoutineHandle& self, bool& destroyed, Events& events) {
    DestructionProbe probe{&destroyed};
    co_await WaitUntil([&scheduler, &self] {
        scheduler.Stop(self);
        // Says "resume", so the test can show that the stop outweighs the condition's answer.
        return true;
    });
    events.push_back("resumed after stopping itself");
}

Routine SpawnAfterFrame(RoutineScheduler& scheduler, int& spawnedRuns) {
    co_await NextFrame{};
    scheduler.Start(nullptr, CountFrames(spawnedRuns));
}

// The new wait begins in the middle of a tick, which shows whether that same tick would already
// end it.
Routine SpawnZeroWaitAfterFrame(RoutineScheduler& scheduler, const Time& time, std::int64_t& resumedAt) {
    co_await NextFrame{};
    scheduler.Start(nullptr, RecordFrameAfter(WaitForSeconds{0.0f}, time, resumedAt));
}

class RoutineSchedulerTest : public testing::Test {
protected:
    // Time moves on before the tick, as waits are measured against the new frame's time and
    // number.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(FrameTime);
            scheduler.Tick();
        }
    }

    // Declared before the scheduler, which is built from it: members are made in this order and
    // destroyed in reverse.
    Time time;
    RoutineScheduler scheduler{time};
};

// ---- Waiting on game time and on unscaled time ----

struct SecondsCase {
    const char* name;
    float timeScale;
    // Frames run before the routine starts, so that its wait does not begin at time zero.
    int startAfterFrames;
    float seconds;
    // 0: never within the test's frames.
    std::int64_t expectedFrame;
};

class RoutineSchedulerSecondsTest : public RoutineSchedulerTest, public testing::WithParamInterface<SecondsCase> {};

TEST_P(RoutineSchedulerSecondsTest, ResumesAtTheFirstFrameWhoseGameTimeReachesTheEnd) {
    const SecondsCase& c = GetParam();
    time.SetTimeScale(c.timeScale);
    Frames(c.startAfterFrames);
    std::int64_t resumedAt = 0;
    const RoutineHandle handle = scheduler.Start(nullptr, RecordFrameAfter(WaitForSeconds{c.seconds}, time, resumedAt));

    // 600 frames are ten seconds, far past the latest frame expected by any case.
    Frames(600);

    EXPECT_EQ(resumedAt, c.expectedFrame);
    // A routine that has resumed has also ended, so it is still running exactly when no resume was
    // expected.
    EXPECT_EQ(scheduler.IsRunning(handle), c.expectedFrame == 0);
}

// Half a second at 1/60 s per frame is 30 frames, so a start after frame 10 ends at 40, and half
// speed needs 60. Waits of zero or less, begun after frame 5, end at frame 6, even when game time
// stands still.
INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineSchedulerSecondsTest,
                         testing::Values(SecondsCase{"HalfSecondAtScaleOne", 1.0f, 0, 0.5f, 30},
                                         SecondsCase{"HalfSecondStartedLater", 1.0f, 10, 0.5f, 40},
                                         SecondsCase{"HalfSecondAtScaleHalfTakesTwiceTheFrames", 0.5f, 0, 0.5f, 60},
                                         SecondsCase{"HalfSecondAtScaleZeroNeverEnds", 0.0f, 0, 0.5f, 0},
                                         SecondsCase{"ZeroSecondsEndsAtTheNextFrame", 1.0f, 5, 0.0f, 6},
                                         SecondsCase{"NegativeSecondsEndsAtTheNextFrame", 1.0f, 5, -2.0f, 6},
                                         SecondsCase{"ZeroSecondsEndsAtTheNextFrameEvenAtScaleZero", 0.0f, 5, 0.0f, 6}),
                         [](const testing::TestParamInfo<SecondsCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

class RoutineSchedulerRealtimeTest : public RoutineSchedulerTest, public testing::WithParamInterface<float> {};

TEST_P(RoutineSchedulerRealtimeTest, RealtimeWaitIgnoresTheTimeScale) {
    time.SetTimeScale(GetParam());
    std::int64_t resumedAt = 0;
    scheduler.Start(nullptr, RecordFrameAfterRealtime(WaitForSecondsRealtime{0.5f}, time, resumedAt));

    Frames(100);

    // 0.5 s of unscaled time is 30 frames, whatever the scale.
    EXPECT_EQ(resumedAt, 30);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineSchedulerRealtimeTest, testing::Values(0.0f, 0.5f, 1.0f, 2.0f));

// ---- One frame, conditions and the once-per-Tick rule ----

TEST_F(RoutineSchedulerTest, StartRunsTheRoutineToItsFirstWaitAtOnce) {
    int runs = 0;
    scheduler.Start(nullptr, CountFrames(runs));
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutineSchedulerTest, NextFrameResumesOncePerTick) {
    int runs = 0;
    scheduler.Start(nullptr, CountFrames(runs));

    Frames(3);

    // One run at the start and one for each of the three ticks.
    EXPECT_EQ(runs, 4);
}

TEST_F(RoutineSchedulerTest, AConditionThatStaysTrueResumesOncePerTickNotInALoop) {
    int runs = 0;
    scheduler.Start(nullptr, CountWithTrueCondition(runs));

    Frames(3);

    // The same count as with NextFrame: a condition is asked once per tick, even if it is already
    // true.
    EXPECT_EQ(runs, 4);
}

struct ConditionCase {
    const char* name;
    // Picks WaitWhile when true and WaitUntil when false.
    bool waitWhile;
    // The flag's value while the routine must keep waiting.
    bool holdingValue;
};

class RoutineSchedulerConditionTest : public RoutineSchedulerTest, public testing::WithParamInterface<ConditionCase> {};

TEST_P(RoutineSchedulerConditionTest, ResumesAtTheFirstTickAfterTheConditionFlips) {
    const ConditionCase& c = GetParam();
    bool flag = c.holdingValue;
    std::int64_t resumedAt = 0;
    scheduler.Start(nullptr, RecordFrameAfterCondition(c.waitWhile, flag, time, resumedAt));

    Frames(3);
    EXPECT_EQ(resumedAt, 0);
    // Flipped between frames 3 and 4, so the tick of frame 4 is the first to see it.
    flag = !c.holdingValue;
    Frames(2);

    EXPECT_EQ(resumedAt, 4);
}

TEST_P(RoutineSchedulerConditionTest, AConditionMetWhenTheWaitBeginsStillWaitsForTheNextTick) {
    const ConditionCase& c = GetParam();
    const bool flag = !c.holdingValue;
    std::int64_t resumedAt = 0;
    scheduler.Start(nullptr, RecordFrameAfterCondition(c.waitWhile, flag, time, resumedAt));
    // The condition is already met, yet Start returns with the routine still waiting.
    EXPECT_EQ(resumedAt, 0);

    Frames(1);

    EXPECT_EQ(resumedAt, 1);
}

// WaitUntil holds on while the flag is false, WaitWhile while it is true.
INSTANTIATE_TEST_SUITE_P(Conditions, RoutineSchedulerConditionTest,
                         testing::Values(ConditionCase{"WaitUntil", false, false},
                                         ConditionCase{"WaitWhile", true, true}),
                         [](const testing::TestParamInfo<ConditionCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST_F(RoutineSchedulerTest, AnEmptyConditionIsReportedAndEndsAtTheNextTick) {
    LogCapture log;
    bool resumed = false;
    // The flag is passed as a parameter, not captured: the closure is a temporary that is gone
    // after this statement, while parameters are kept in the coroutine frame.
    scheduler.Start(nullptr, [](bool& done) -> Routine {
        co_await WaitUntil(nullptr);
        done = true;
    }(resumed));
    EXPECT_FALSE(resumed);

    Frames(1);

    EXPECT_TRUE(resumed);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Routine: WaitUntil was given no condition; it ends at the next frame."))
        << log;
}

// ---- Awaiting another routine ----

struct ChildCase {
    const char* name;
    std::function<Routine(Events&)> makeChild;
    Events afterStart;
    // The whole list so far, not just what the tick added.
    Events afterFirstTick;
};

class RoutineSchedulerChildTest : public RoutineSchedulerTest, public testing::WithParamInterface<ChildCase> {};

TEST_P(RoutineSchedulerChildTest, ParentGoesOnInTheTickInWhichTheChildEnds) {
    const ChildCase& c = GetParam();
    Events events;
    // The factory holds references to the case and the event list, which both outlive the
    // routine's run in this test.
    scheduler.Start(nullptr, Parent(events, [&] { return c.makeChild(events); }));
    EXPECT_EQ(events, c.afterStart);

    Frames(1);
    EXPECT_EQ(events, c.afterFirstTick);
}

// A child that waits gives the parent its turn in the tick in which it ends. One that does not
// wait lets the parent go on within Start, so the first tick already ends the parent. The
// grandchild waits two frames, so the first tick adds nothing.
INSTANTIATE_TEST_SUITE_P(Children, RoutineSchedulerChildTest,
                         testing::Values(ChildCase{"ChildWaitingOneFrame",
                                                   ChildWaitingOneFrame,
                                                   {"parent start", "child start"},
                                                   {"parent start", "child start", "child end", "parent after child"}},
                                         ChildCase{"ChildEndingWithoutWaiting",
                                                   ChildWithoutWait,
                                                   {"parent start", "child ran", "parent after child"},
                                                   {"parent start", "child ran", "parent after child", "parent end"}},
                                         ChildCase{"ChildAwaitingAGrandChild",
                                                   ChildAwaitingGrandChild,
                                                   {"parent start", "child start", "grandchild start"},
                                                   {"parent start", "child start", "grandchild start"}}),
                         [](const testing::TestParamInfo<ChildCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST_F(RoutineSchedulerTest, NestedChildrenHandControlBackUpInTheSameTick) {
    Events events;
    scheduler.Start(nullptr, Parent(events, [&] { return ChildAwaitingGrandChild(events); }));

    // The second tick ends the grandchild, and child and parent follow in that same tick.
    Frames(2);

    EXPECT_THAT(events, ElementsAre("parent start", "child start", "grandchild start", "grandchild end", "child end",
                                    "parent after child"));
    // The parent has now reached its own NextFrame and needs one more tick.
    EXPECT_EQ(scheduler.Count(), 1u);
}

TEST_F(RoutineSchedulerTest, ALongLoopOfChildrenEndingWithoutWaitingDoesNotExhaustTheStack) {
    // Handing control to each child and back used to nest one native frame per child in
    // unoptimised builds, until the stack ran out.
    int runs = 0;
    const RoutineHandle handle = scheduler.Start(nullptr, AwaitManyQuickChildren(runs, 200000));

    EXPECT_EQ(runs, 200000);
    // All 200000 children ran within Start, so the routine was over before its handle was
    // returned.
    EXPECT_FALSE(scheduler.IsRunning(handle));
}

TEST_F(RoutineSchedulerTest, StoppingAParentDestroysItsAwaitedChild) {
    bool parentDestroyed = false;
    bool childDestroyed = false;
    const RoutineHandle handle = scheduler.Start(nullptr, ParentOfGuarded(parentDestroyed, childDestroyed));
    Frames(2);
    // After two frames both routines are still waiting, so the flags checked below can come only
    // from the stop.
    ASSERT_FALSE(childDestroyed);

    scheduler.Stop(handle);

    EXPECT_TRUE(parentDestroyed);
    EXPECT_TRUE(childDestroyed);
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, AnExceptionFromAChildComesOutOfTheParentsAwait) {
    LogCapture log;
    Events events;
    const RoutineHandle handle = scheduler.Start(nullptr, ParentCatching(events));

    Frames(1);

    EXPECT_THAT(events, ElementsAre("caught child failed", "parent goes on"));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    // The parent caught the exception, so nothing escaped to be logged.
    EXPECT_TRUE(log.Messages(LogType::Exception).empty()) << log;
}

TEST_F(RoutineSchedulerTest, AwaitingAnEmptyRoutineIsReportedAndGoesOnAtOnce) {
    LogCapture log;
    Events events;
    scheduler.Start(nullptr, Parent(events, [] { return Routine(); }));

    // Both entries are there without any tick: an empty child costs no frame.
    EXPECT_THAT(events, ElementsAre("parent start", "parent after child"));
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Routine: an empty routine was awaited; the awaiting routine goes on at once."))
        << log;
}

// ---- Stopping ----

TEST_F(RoutineSchedulerTest, StopByHandleEndsTheRoutineAndDestroysItsFrame) {
    bool destroyed = false;
    const RoutineHandle handle = scheduler.Start(nullptr, Guarded(destroyed));
    ASSERT_TRUE(scheduler.IsRunning(handle));

    scheduler.Stop(handle);

    // The frame is destroyed within Stop itself, not at the next tick.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, StopOnAnUnknownOrFinishedHandleChangesNothing) {
    int runs = 0;
    const RoutineHandle running = scheduler.Start(nullptr, CountFrames(runs));
    std::int64_t resumedAt = 0;
    const RoutineHandle finished = scheduler.Start(nullptr, RecordFrameAfter(WaitForSeconds{0.0f}, time, resumedAt));
    Frames(1);
    ASSERT_FALSE(scheduler.IsRunning(finished));

    scheduler.Stop(finished);
    scheduler.Stop(RoutineHandle{});
    // An id that no routine in this test has been given.
    scheduler.Stop(RoutineHandle{running.id + 100});
    Frames(1);

    EXPECT_TRUE(scheduler.IsRunning(running));
    // The start and two ticks give three runs, so none of the three stops touched this routine.
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(RoutineHandle{}.IsValid());
    EXPECT_TRUE(running.IsValid());
}

TEST_F(RoutineSchedulerTest, AFinishedRoutineIsNoLongerCounted) {
    std::int64_t resumedAt = 0;
    const RoutineHandle handle = scheduler.Start(nullptr, RecordFrameAfter(WaitForSeconds{0.0f}, time, resumedAt));
    // A zero wait still lasts until the next tick, so the routine counts as running for now.
    EXPECT_EQ(scheduler.Count(), 1u);

    Frames(1);

    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, StopAllEndsOnlyThatOwnersRoutines) {
    // Owners are told apart by address, so the equal values do not matter.
    const int ownerA = 0;
    const int ownerB = 0;
    int runsA1 = 0;
    int runsA2 = 0;
    int runsB = 0;
    int runsUnowned = 0;
    scheduler.Start(&ownerA, CountFrames(runsA1));
    scheduler.Start(&ownerB, CountFrames(runsB));
    scheduler.Start(&ownerA, CountFrames(runsA2));
    scheduler.Start(nullptr, CountFrames(runsUnowned));
    ASSERT_EQ(scheduler.CountFor(&ownerA), 2u);

    scheduler.StopAll(&ownerA);
    Frames(2);

    EXPECT_EQ(scheduler.CountFor(&ownerA), 0u);
    EXPECT_EQ(scheduler.CountFor(&ownerB), 1u);
    // A null owner stands for the routines that were started without one.
    EXPECT_EQ(scheduler.CountFor(nullptr), 1u);
    EXPECT_EQ(scheduler.Count(), 2u);
    // Owner A's routines had just the run made by Start, while the others add one for each of the
    // two ticks.
    EXPECT_EQ(runsA1, 1);
    EXPECT_EQ(runsA2, 1);
    EXPECT_EQ(runsB, 3);
    EXPECT_EQ(runsUnowned, 3);
}

TEST_F(RoutineSchedulerTest, StopEverythingEndsAllRoutines) {
    bool firstDestroyed = false;
    bool secondDestroyed = false;
    const int owner = 0;
    scheduler.Start(&owner, Guarded(firstDestroyed));
    scheduler.Start(nullptr, Guarded(secondDestroyed));

    scheduler.StopEverything();

    EXPECT_TRUE(firstDestroyed);
    EXPECT_TRUE(secondDestroyed);
    EXPECT_EQ(scheduler.Count(), 0u);
}

// ---- Stopping from inside routines (ASan watches these for use after free) ----

TEST_F(RoutineSchedulerTest, ARoutineStoppedByAnEarlierOneIsNotResumedInThatTick) {
    Events events;
    RoutineHandle target;
    // The target's handle is still empty here. It is filled in by the next statement, before the
    // stopper reads it in the first tick.
    scheduler.Start(nullptr, StopAfterFrame(scheduler, target, events, "stopper"));
    target = scheduler.Start(nullptr, RecordEachFrame(events, "target"));

    Frames(2);

    // Routines resume in the order they were started. The stopper therefore acts before the
    // target's turn, and the target keeps the single entry from its start.
    EXPECT_THAT(events, ElementsAre("stopper start", "target", "stopper stops", "stopper after stop",
                                    "stopper resumed after stop"));
    EXPECT_FALSE(scheduler.IsRunning(target));
}

TEST_F(RoutineSchedulerTest, ARoutineCanStopOneThatAlreadyRanInThisTick) {
    Events events;
    RoutineHandle target = scheduler.Start(nullptr, RecordEachFrame(events, "target"));
    scheduler.Start(nullptr, StopAfterFrame(scheduler, target, events, "stopper"));

    Frames(2);

    // Here the target comes first, so it gets its turn in the first tick and is stopped after it.
    EXPECT_THAT(events, ElementsAre("target", "stopper start", "target", "stopper stops", "stopper after stop",
                                    "stopper resumed after stop"));
    EXPECT_FALSE(scheduler.IsRunning(target));
}

TEST_F(RoutineSchedulerTest, ARoutineStoppingItselfRunsToItsNextWaitAndEndsThere) {
    Events events;
    RoutineHandle self;
    // The routine reads its own handle one frame later, after this assignment.
    self = scheduler.Start(nullptr, StopAfterFrame(scheduler, self, events, "self"));

    Frames(3);

    // The code behind the stop still runs up to the next wait, but the routine does not come back
    // from that wait.
    EXPECT_THAT(events, ElementsAre("self start", "self stops", "self after stop"));
    EXPECT_FALSE(scheduler.IsRunning(self));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, AConditionStoppingItsOwnRoutineEndsItWithoutResuming) {
    Events events;
    bool destroyed = false;
    RoutineHandle self;
    self = scheduler.Start(nullptr, StopInsideCondition(scheduler, self, destroyed, events));

    Frames(2);

    // The condition answered true, but the routine had been stopped by then and did not go on.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(scheduler.IsRunning(self));
}

TEST_F(RoutineSchedulerTest, ARoutineCanStopAllRoutinesOfItsOwnOwner) {
    const int owner = 0;
    const int otherOwner = 0;
    Events events;
    scheduler.Start(&owner, RecordEachFrame(events, "sibling before"));
    scheduler.Start(&owner, StopOwnerAfterFrame(scheduler, &owner, events));
    scheduler.Start(&owner, RecordEachFrame(events, "sibling after"));
    scheduler.Start(&otherOwner, RecordEachFrame(events, "other"));
    // Drops the entries from the first runs, leaving what the ticks add.
    events.clear();

    Frames(2);

    // In the first tick the earlier sibling has its turn before the stop, and the later one loses
    // it. The other owner's routine runs in both ticks.
    EXPECT_THAT(events, ElementsAre("sibling before", "stopped owner", "other", "other"));
    EXPECT_EQ(scheduler.CountFor(&owner), 0u);
    EXPECT_EQ(scheduler.Count(), 1u);
}

TEST_F(RoutineSchedulerTest, ARoutineCanStopEverythingIncludingItself) {
    Events events;
    scheduler.Start(nullptr, RecordEachFrame(events, "before"));
    scheduler.Start(nullptr, StopEverythingAfterFrame(scheduler, events));
    scheduler.Start(nullptr, RecordEachFrame(events, "after"));
    events.clear();

    Frames(2);

    // The routine started last loses its turn in the same tick, and the second tick finds nothing
    // to run.
    EXPECT_THAT(events, ElementsAre("before", "stopped everything"));
    EXPECT_EQ(scheduler.Count(), 0u);
}

// ---- Exceptions ----

struct FailureCase {
    const char* name;
    std::function<Routine()> makeRoutine;
    LogType expectedType;
    const char* expectedMessage;
};

class RoutineSchedulerFailureTest : public RoutineSchedulerTest, public testing::WithParamInterface<FailureCase> {};

Routine ThrowAtOnce() {
    throw std::runtime_error("boom at start");
    // Not reached, but it makes the function a coroutine, so the throw happens when the scheduler
    // first runs it and not when the function is called.
    co_return;
}

Routine ThrowNonStandardAfterFrame() {
    co_await NextFrame{};
    // An int has no what(), so the scheduler has no message of its own to pass on and logs a fixed
    // text.
    throw 42;
}

Routine ThrowInCondition() {
    // The throw comes from the scheduler asking the condition, not from the routine's body, and
    // must still end just this routine.
    co_await WaitUntil([]() -> bool { throw std::logic_error("condition broke"); });
}

Routine ParentNotCatching() { co_await ThrowAfterFrame("child boom"); }

TEST_P(RoutineSchedulerFailureTest, AnEscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
    const FailureCase& c = GetParam();
    LogCapture log;
    int otherRuns = 0;
    scheduler.Start(nullptr, CountFrames(otherRuns));
    const RoutineHandle failing = scheduler.Start(nullptr, c.makeRoutine());

    Frames(3);

    EXPECT_FALSE(scheduler.IsRunning(failing));
    // One run at the start and three ticks: the healthy routine misses none of them, though it
    // shares the scheduler with the failing one.
    EXPECT_EQ(otherRuns, 4);
    EXPECT_EQ(log.Count(c.expectedType, c.expectedMessage), 1u) << log;
    // The expected message is the only entry in the log, so the failure is reported once and in
    // one form.
    EXPECT_EQ(log.Size(), 1u) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, RoutineSchedulerFailureTest,
    testing::Values(
        FailureCase{"OnTheFirstRun", ThrowAtOnce, LogType::Exception, "boom at start"},
        FailureCase{"AfterAWait", [] { return ThrowAfterFrame("boom later"); }, LogType::Exception, "boom later"},
        FailureCase{"InACondition", ThrowInCondition, LogType::Exception, "condition broke"},
        FailureCase{"InAChildNobodyCatches", ParentNotCatching, LogType::Exception, "child boom"},
        FailureCase{"NotAStandardException", ThrowNonStandardAfterFrame, LogType::Error,
                    "RoutineScheduler: a routine threw something that is not a std::exception; the routine ended."}),
    [](const testing::TestParamInfo<FailureCase>& paramInfo) { return std::string(paramInfo.param.name); });

// ---- Starting from inside a routine ----

TEST_F(RoutineSchedulerTest, ARoutineStartedDuringATickRunsAtOnceAndResumesFromTheNextTick) {
    int spawnedRuns = 0;
    scheduler.Start(nullptr, SpawnAfterFrame(scheduler, spawnedRuns));

    Frames(1);
    EXPECT_EQ(spawnedRuns, 1);
    // The spawning routine ended in this tick, leaving just the one it started.
    EXPECT_EQ(scheduler.Count(), 1u);

    Frames(1);
    // A single new run: the spawned routine had its first one when it was started and waited for
    // this tick to get the second.
    EXPECT_EQ(spawnedRuns, 2);
}

TEST_F(RoutineSchedulerTest, AZeroWaitStartedDuringATickEndsAtTheNextTick) {
    std::int64_t resumedAt = 0;
    scheduler.Start(nullptr, SpawnZeroWaitAfterFrame(scheduler, time, resumedAt));

    Frames(2);

    // The wait began during the tick of frame 1 and ends in frame 2, not later in the same tick.
    EXPECT_EQ(resumedAt, 2);
}

// ---- Misuse and teardown ----

TEST_F(RoutineSchedulerTest, StartingAnEmptyRoutineIsReportedAndGivesAnInvalidHandle) {
    LogCapture log;

    const RoutineHandle handle = scheduler.Start(nullptr, Routine());

    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(scheduler.Count(), 0u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "RoutineScheduler: an empty routine cannot be started; nothing runs."))
        << log;
}

TEST_F(RoutineSchedulerTest, TickFromInsideARoutineIsRefused) {
    LogCapture log;
    int runs = 0;
    scheduler.Start(nullptr, CountFrames(runs));
    // The scheduler is a parameter, not a capture, as the closure does not live as long as the
    // coroutine.
    scheduler.Start(nullptr, [](RoutineScheduler& routines) -> Routine {
        co_await NextFrame{};
        routines.Tick();
    }(scheduler));

    Frames(1);

    // One run at the start and one from the outer tick; the inner call added none.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "RoutineScheduler: Tick was called from inside routine code; the call is ignored."))
        << log;
}

TEST(RoutineSchedulerLifetimeTest, DestroyingTheSchedulerDestroysEveryFrameWithItsChildren) {
    Time time;
    bool unownedDestroyed = false;
    bool parentDestroyed = false;
    bool childDestroyed = false;
    const int owner = 0;
    {
        // Lives in its own block, so its destructor has run before the flags are checked, while
        // the time and the flags outlive it.
        RoutineScheduler scheduler(time);
        scheduler.Start(nullptr, Guarded(unownedDestroyed));
        scheduler.Start(&owner, ParentOfGuarded(parentDestroyed, childDestroyed));
        time.BeginFrame(FrameTime);
        scheduler.Tick();
        ASSERT_FALSE(childDestroyed);
    }
    EXPECT_TRUE(unownedDestroyed);
    EXPECT_TRUE(parentDestroyed);
    EXPECT_TRUE(childDestroyed);
}

TEST(RoutineSchedulerLifetimeTest, ARoutineNeverStartedIsDestroyedWithoutRunning) {
    bool destroyed = false;
    int runs = 0;
    {
        // Calling the function creates the coroutine suspended ahead of its first statement, so
        // the counter stays at 0.
        Routine created = CountFrames(runs);
        Routine moved = std::move(created);
        // Moving hands the frame over and leaves the source empty, so a single owner destroys it.
        EXPECT_FALSE(created.IsValid());
        EXPECT_TRUE(moved.IsValid());
    }
    EXPECT_EQ(runs, 0);
    { Routine guarded = Guarded(destroyed); }
    // Its body never ran, so the probe inside it was never made.
    EXPECT_FALSE(destroyed);
}

}  // namespace
