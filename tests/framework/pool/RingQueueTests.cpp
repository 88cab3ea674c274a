/*
 * Tests a first-in, first-out queue of ints through wrapping and growth. The table varies the
 * starting capacity, the values pushed and popped beforehand, and the pushes that follow; order,
 * search and draining are then checked on the same queue, with draining late because it empties
 * it.
 */
#include "framework/pool/RingQueue.h"

#include <vector>

#include <gtest/gtest.h>

namespace ObjectPool {
namespace {

std::vector<int> Drain(RingQueue<int>& queue) {
    std::vector<int> out;
    while (!queue.Empty()) out.push_back(queue.Pop());
    return out;
}

struct GrowthCase {
    std::size_t capacity;
    // Pops between the pushes move the start of the queue before it has to grow.
    int popsFirst;
    int pushes;
};

class RingQueueTest : public testing::TestWithParam<GrowthCase> {};

TEST_P(RingQueueTest, KeepsFirstInFirstOutAndFindsWhatItHoldsAcrossWrapAndGrowth) {
    RingQueue<int> queue(GetParam().capacity);
    int next = 0;
    std::vector<int> expected;
    for (int i = 0; i < GetParam().popsFirst; ++i) queue.Push(next++);
    for (int i = 0; i < GetParam().popsFirst; ++i) queue.Pop();
    // For capacity 4, three early pops and five pushes, 0 to 2 are already gone and 3 to 7 are
    // expected; the fifth push needs more room than there is.
    for (int i = 0; i < GetParam().pushes; ++i) {
        expected.push_back(next);
        queue.Push(next++);
    }

    ASSERT_EQ(queue.Size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(queue[i], expected[i]);
    for (int value : expected) EXPECT_TRUE(queue.AnyOf([value](int queued) { return queued == value; })) << value;
    // Values popped before, whose slots are reused, are not found.
    EXPECT_FALSE(queue.AnyOf([](int queued) { return queued < GetParam().popsFirst; }));
    EXPECT_EQ(Drain(queue), expected);
    // A predicate that accepts anything still finds nothing, so leftover slots of a drained queue
    // aren't visited.
    EXPECT_FALSE(queue.AnyOf([](int) { return true; }));
}

INSTANTIATE_TEST_SUITE_P(Shapes, RingQueueTest,
                         testing::Values(GrowthCase{0, 0, 1}, GrowthCase{0, 0, 9}, GrowthCase{4, 0, 4},
                                         GrowthCase{4, 3, 4}, GrowthCase{4, 3, 5}, GrowthCase{3, 2, 7},
                                         GrowthCase{1, 1, 1}));

TEST(RingQueueTest, CyclingWithinItsRoomNeverGrows) {
    RingQueue<int> queue(3);
    for (int i = 0; i < 3; ++i) queue.Push(i);

    for (int i = 0; i < 100; ++i) queue.Push(queue.Pop());

    EXPECT_EQ(queue.Capacity(), 3u);
    // A hundred rotations of three values leave a remainder of one, so 0, 1, 2 has moved on by a
    // single place.
    EXPECT_EQ(Drain(queue), (std::vector<int>{1, 2, 0}));
}

}  // namespace
}  // namespace ObjectPool
