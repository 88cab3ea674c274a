// Tweens are updated every frame: running, looping and ending ones must not touch the heap,
// and once some have ended, making others like them must not either.

#include <cstddef>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/tween/TweenManager.h"
#include "support/HeapAllocations.h"

namespace Veltra {
namespace {

using Testing::TweenedFloat;

// A hit flash's shape, count times: a sequence of two tweens, a wait and a callback, and
// a tween on its own. Each counts in ended when it ends.
void MakeFlashes(TweenManager& tweens, TweenedFloat& a, TweenedFloat& b, int& ended, int count) {
    for (int i = 0; i < count; ++i) {
        tweens.NewSequence()
            .Append(a.To(tweens, 1, 0.1f))
            .AppendInterval(0.05f)
            .Append(a.To(tweens, 0, 0.1f))
            .AppendCallback([&ended] { ++ended; });
        b.To(tweens, 1, 0.2f).OnComplete([&ended] { ++ended; });
    }
}

TEST(TweenAllocationTest, UpdatesOfRunningLoopingAndEndingTweensAllocateNothing) {
    ASSERT_TRUE(Testing::HeapAllocationsCanBeCounted())
        << "the AddressSanitizer refused the allocation hooks: nothing would be counted";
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

    std::size_t allocated = 0;
    {
        const Testing::HeapAllocationCount count;
        for (int frame = 0; frame < 120; ++frame) tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
        allocated = count.Count();
    }

    EXPECT_EQ(allocated, 0u);
    EXPECT_EQ(updates, 120);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(laps, 7);
    EXPECT_EQ(tweens.Count(), 3u);
}

TEST(TweenAllocationTest, TweensAndSequencesMadeAfterOthersEndedAllocateNothing) {
    ASSERT_TRUE(Testing::HeapAllocationsCanBeCounted())
        << "the AddressSanitizer refused the allocation hooks: nothing would be counted";
    TweenManager tweens;
    TweenedFloat a, b;
    int ended = 0;
    const auto make = [&] {
        MakeFlashes(tweens, a, b, ended, 8);
        for (int frame = 0; frame < 20; ++frame) tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    };
    make();

    std::size_t allocated = 0;
    {
        const Testing::HeapAllocationCount count;
        for (int round = 0; round < 3; ++round) make();
        allocated = count.Count();
    }

    EXPECT_EQ(allocated, 0u);
    EXPECT_EQ(ended, 4 * 16);
    EXPECT_EQ(tweens.Count(), 0u);
}

// A game that knows its peak (the flashes of the fastest weapon) reserves it before the
// fight, so that even the first time it gets there nothing is allocated.
TEST(TweenAllocationTest, TweensAndSequencesUpToAReservedPeakAllocateNothingTheFirstTime) {
    ASSERT_TRUE(Testing::HeapAllocationsCanBeCounted())
        << "the AddressSanitizer refused the allocation hooks: nothing would be counted";
    constexpr int Flashes = 12;
    TweenManager tweens;
    tweens.Reserve(3 * Flashes, Flashes);
    TweenedFloat a, b;
    int ended = 0;

    std::size_t allocated = 0;
    {
        const Testing::HeapAllocationCount count;
        MakeFlashes(tweens, a, b, ended, Flashes);
        for (int frame = 0; frame < 20; ++frame) tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
        allocated = count.Count();
    }

    EXPECT_EQ(allocated, 0u);
    EXPECT_EQ(ended, 2 * Flashes);
    EXPECT_FLOAT_EQ(b.value, 1.0f);
    EXPECT_EQ(tweens.Count(), 0u);
}

}  // namespace
}  // namespace Veltra
