// The scheduler runs every frame: its ticks must not touch the heap.

#include "platform/core/RoutineScheduler.h"

#include <cstddef>

#include <gtest/gtest.h>

#include "support/HeapAllocations.h"

#include "platform/core/Time.h"

namespace {

using Veltra::NextFrame;
using Veltra::Routine;
using Veltra::RoutineScheduler;
using Veltra::Time;
using Veltra::WaitForSeconds;
using Veltra::WaitForSecondsRealtime;
using Veltra::WaitUntil;
using Veltra::WaitWhile;

// Far longer than the ten measured frames, so the routine is still waiting when the counting ends.
Routine WaitSeconds() { co_await WaitForSeconds{1000.0f}; }

Routine WaitSecondsRealtime() { co_await WaitForSecondsRealtime{1000.0f}; }

// The routine keeps the reference and reads the flag on each check, so the caller's variable must
// outlive it.
Routine WaitForFlag(const bool& flag) {
    co_await WaitUntil([&flag] { return flag; });
}

Routine WaitWhileNotFlag(const bool& flag) {
    co_await WaitWhile([&flag] { return !flag; });
}

Routine AwaitWaitingChild(const bool& flag) { co_await WaitForFlag(flag); }

Routine StepEachFrame(int& steps) {
    while (true) {
        ++steps;
        co_await NextFrame{};
    }
}

TEST(RoutineSchedulerAllocationTest, TicksOfWaitingOrSteppingRoutinesAllocateNothing) {
    ASSERT_TRUE(Veltra::Testing::HeapAllocationsCanBeCounted())
        << "the AddressSanitizer refused the allocation hooks: nothing would be counted";
    Time time;
    RoutineScheduler scheduler(time);
    const bool flag = false;
    int steps = 0;
    // All routines are started before counting begins, since creating them may allocate.
    scheduler.Start(nullptr, WaitSeconds());
    scheduler.Start(nullptr, WaitSecondsRealtime());
    scheduler.Start(nullptr, WaitForFlag(flag));
    scheduler.Start(nullptr, WaitWhileNotFlag(flag));
    scheduler.Start(nullptr, AwaitWaitingChild(flag));
    scheduler.Start(nullptr, StepEachFrame(steps));

    std::size_t allocated = 0;
    {
        const Veltra::Testing::HeapAllocationCount count;
        for (int frame = 0; frame < 10; ++frame) {
            time.BeginFrame(1.0f / 60.0f);
            scheduler.Tick();
        }
        // Read before the expectations run, so that nothing they allocate is counted.
        allocated = count.Count();
    }

    EXPECT_EQ(allocated, 0u);
    // One step at the start and one in each of the ten ticks.
    EXPECT_EQ(steps, 11);
    // All six are still there, so each tick had the full set to handle. The awaited child is not
    // counted separately.
    EXPECT_EQ(scheduler.Count(), 6u);
}

}  // namespace
