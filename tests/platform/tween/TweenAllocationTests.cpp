// Counts heap allocations through the AddressSanitizer's allocation hooks, so this check
// runs in the sanitizer build (the one the test suite is meant to run in) and is skipped
// in a plain build.

#include <atomic>
#include <cstddef>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/tween/TweenManager.h"

#if defined(__SANITIZE_ADDRESS__)
#define TWEEN_TESTS_COUNT_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TWEEN_TESTS_COUNT_ALLOCATIONS 1
#endif
#endif

#if defined(TWEEN_TESTS_COUNT_ALLOCATIONS)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace Veltra {
namespace {

using Testing::TweenedFloat;

std::atomic<bool> counting{false};
std::atomic<std::size_t> allocations{0};

#if defined(TWEEN_TESTS_COUNT_ALLOCATIONS)
void OnAllocate(const volatile void*, std::size_t) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}

void OnFree(const volatile void*) {}
#endif

// The hooks cannot be removed again, so they are installed once and stay idle unless counting.
bool AllocationsCanBeCounted() {
#if defined(TWEEN_TESTS_COUNT_ALLOCATIONS)
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnFree) != 0;
    return installed;
#else
    return false;
#endif
}

TEST(TweenAllocationTest, UpdatesOfRunningLoopingAndEndingTweensAllocateNothing) {
    if (!AllocationsCanBeCounted()) GTEST_SKIP() << "allocations are counted only in the AddressSanitizer build";
    TweenManager tweens;
    TweenedFloat a, b, c, d;
    int laps = 0;
    int updates = 0;
    int completions = 0;
    a.To(tweens, 1, 100.0f).OnUpdate([&] { ++updates; });
    b.To(tweens, 1, 0.25f).SetLoops(TweenHandle::InfiniteLoops);
    c.To(tweens, 1, 0.5f).SetDelay(0.25f).OnComplete([&] { ++completions; });
    tweens.NewSequence()
        .AppendCallback([&] { ++laps; })
        .Append(d.To(tweens, 2, 0.2f))
        .AppendInterval(0.1f)
        .SetLoops(TweenHandle::InfiniteLoops);

    counting = true;
    for (int frame = 0; frame < 120; ++frame) tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    counting = false;

    EXPECT_EQ(allocations.load(), 0u);
    EXPECT_EQ(updates, 120);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(laps, 7);
    EXPECT_EQ(tweens.Count(), 3u);
}

}  // namespace
}  // namespace Veltra
