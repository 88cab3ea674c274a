/*
 * Tests a pool of scene objects inside the engine fixture: a test makes a container, builds a pool
 * on it and, where it needs idle objects, creates members under the container and enqueues them
 * itself. The pool starts with nothing idle, whatever its start number, which only sets the room
 * reserved. The last test measures heap allocations while objects go out and come back.
 */
#include "framework/pool/Pool.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/HeapAllocations.h"

namespace ObjectPool {
namespace {

using Veltra::Handle;
using Veltra::SceneObject;

class PoolTest : public Veltra::Testing::EngineFixture {
protected:
    SceneObject& Container() { return MainScene().CreateObject("BulletPool"); }
    SceneObject& Member(SceneObject& container) { return GetWorld().CreateObject("Bullet", &container); }
};

TEST_F(PoolTest, StartsEmptyWithRoomForItsStartNumber) {
    Pool pool(ObjectInfo{PooledObjectType::Money, "Coin", 12, false}, Container());

    EXPECT_FALSE(pool.HasIdle());
    EXPECT_EQ(pool.Objects().Capacity(), 12u);
    EXPECT_EQ(pool.Info().templateName, "Coin");
}

TEST_F(PoolTest, ANegativeStartNumberReservesNothing) {
    // The negative count has to end as 0 before it becomes an unsigned size; converted directly,
    // -5 would turn into an enormous capacity.
    Pool pool(ObjectInfo{PooledObjectType::Money, "Coin", -5, false}, Container());

    EXPECT_EQ(pool.Objects().Capacity(), 0u);
}

TEST_F(PoolTest, ContainsOnlyWhatIsQueued) {
    SceneObject& container = Container();
    Pool pool(ObjectInfo{PooledObjectType::Money, "Coin", 2, false}, container);
    SceneObject& queued = Member(container);
    SceneObject& out = Member(container);
    pool.Enqueue(queued);

    EXPECT_TRUE(pool.Contains(queued));
    EXPECT_FALSE(pool.Contains(out));
    EXPECT_EQ(pool.Dequeue().Get(), &queued);
    EXPECT_FALSE(pool.Contains(queued));
}

TEST_F(PoolTest, ReportsItsContainerGoneOnceDestroyed) {
    SceneObject& container = Container();
    Pool pool(ObjectInfo{PooledObjectType::Money, "Coin", 1, false}, container);
    Veltra::Object::Destroy(container);
    Step();

    EXPECT_EQ(pool.Container(), nullptr);
}

TEST_F(PoolTest, CyclingWithinItsRoomMakesNoHeapAllocation) {
    // Checked first because a count of 0 is the passing result below, and without working hooks
    // the count would be 0 whatever the pool did.
    ASSERT_TRUE(Veltra::Testing::HeapAllocationsCanBeCounted())
        << "the AddressSanitizer refused the allocation hooks: nothing would be counted";
    SceneObject& container = Container();
    Pool pool(ObjectInfo{PooledObjectType::Money, "Coin", 3, false}, container);
    SceneObject* members[] = {&Member(container), &Member(container), &Member(container)};
    for (SceneObject* member : members) pool.Enqueue(*member);

    std::size_t allocations = 0;
    {
        const Veltra::Testing::HeapAllocationCount count;
        for (int i = 0; i < 100; ++i) {
            Handle<SceneObject> taken = pool.Dequeue();
            // With three members queued, each pass takes one out, so the search runs over the
            // other two and must miss. A false match would skip the enqueue and lose a member,
            // which the final size of 3 would reveal.
            if (!pool.Contains(*taken)) pool.Enqueue(*taken);
        }
        // Read out before the assertions, so that nothing they allocate is part of the number.
        allocations = count.Count();
    }

    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(pool.Objects().Size(), 3u);
}

}  // namespace
}  // namespace ObjectPool
