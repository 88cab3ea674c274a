// Work posted to the main thread: from many threads, in order, and never run early.

#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/MainThreadQueue.h"
#include "support/EngineFixture.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;

TEST(MainThreadQueueTest, RunsWhatWasPostedInOrderOnTheThreadThatRunsIt) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([&] { ran.push_back(2); });
    // Posting just stores the work; nothing runs until RunPending, which returns how many items it
    // ran.
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.RunPending(), 2u);
    EXPECT_THAT(ran, ElementsAre(1, 2));
    EXPECT_EQ(queue.RunPending(), 0u);
}

TEST(MainThreadQueueTest, WorkPostedWhileRunningWaitsForTheNextRun) {
    MainThreadQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        queue.Post([&] { ++runs; });
    });
    // RunPending takes the work that was waiting when it began. Work that posts itself again
    // therefore cannot keep one run going for ever.
    EXPECT_EQ(queue.RunPending(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.PendingCount(), 1u);
    queue.RunPending();
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueueTest, EveryPostFromManyThreadsRunsOnce) {
    MainThreadQueue queue;
    int total = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            // The plain int needs no lock: the threads merely post, and the increments run later
            // on this thread, after the joins. Eight threads with 100 posts each make 800.
            for (int i = 0; i < 100; ++i) queue.Post([&] { ++total; });
        });
    for (std::thread& thread : threads) thread.join();
    queue.RunPending();
    EXPECT_EQ(total, 800);
}

using EngineMainThreadTest = Testing::EngineFixture;

TEST_F(EngineMainThreadTest, TheFrameRunsPostedWork) {
    bool ran = false;
    // Joined at once, so the post is complete before the flag is checked.
    std::thread([&] { GetEngine().GetMainThread().Post([&] { ran = true; }); }).join();
    EXPECT_FALSE(ran);
    Step();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace Veltra
