// Counts heap allocations through the AddressSanitizer's allocation hooks, so this check
// runs in the sanitizer build (the one the test suite is meant to run in) and is skipped
// in a plain build.

#include "platform/core/RoutineScheduler.h"

#include <atomic>
#include <cstddef>

#include <gtest/gtest.h>

#include "platform/core/Time.h"

#if defined(__SANITIZE_ADDRESS__)
#define ROUTINE_TESTS_COUNT_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROUTINE_TESTS_COUNT_ALLOCATIONS 1
#endif
#endif

#if defined(ROUTINE_TESTS_COUNT_ALLOCATIONS)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace {

using Veltra::NextFrame;
using Veltra::Routine;
using Veltra::RoutineScheduler;
using Veltra::Time;
using Veltra::WaitForSeconds;
using Veltra::WaitForSecondsRealtime;
using Veltra::WaitUntil;
using Veltra::WaitWhile;

std::atomic<bool> counting{false};
std::atomic<std::size_t> allocations{0};

#if defined(ROUTINE_TESTS_COUNT_ALLOCATIONS)
void OnAllocate(const volatile void*, std::size_t) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
}

void OnFree(const volatile void*) {}
#endif

// The hooks cannot be removed again, so they are installed once and stay idle unless counting.
bool AllocationsCanBeCounted() {
#if defined(ROUTINE_TESTS_COUNT_ALLOCATIONS)
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnFree) != 0;
    return installed;
#else
    return false;
#endif
}

Routine WaitSeconds() { co_await WaitForSeconds{1000.0f}; }

Routine WaitSecondsRealtime() { co_await WaitForSecondsRealtime{1000.0f}; }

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
    if (!AllocationsCanBeCounted()) {
        GTEST_SKIP() << "allocations are counted only in the AddressSanitizer build";
    }
    Time time;
    RoutineScheduler scheduler(time);
    const bool flag = false;
    int steps = 0;
    scheduler.Start(nullptr, WaitSeconds());
    scheduler.Start(nullptr, WaitSecondsRealtime());
    scheduler.Start(nullptr, WaitForFlag(flag));
    scheduler.Start(nullptr, WaitWhileNotFlag(flag));
    scheduler.Start(nullptr, AwaitWaitingChild(flag));
    scheduler.Start(nullptr, StepEachFrame(steps));

    counting = true;
    for (int frame = 0; frame < 10; ++frame) {
        time.BeginFrame(1.0f / 60.0f);
        scheduler.Tick();
    }
    counting = false;

    EXPECT_EQ(allocations.load(), 0u);
    EXPECT_EQ(steps, 11);
    EXPECT_EQ(scheduler.Count(), 6u);
}

}  // namespace
