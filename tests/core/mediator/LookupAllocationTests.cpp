// Lookups that find what they look for must not touch the heap: the game makes them in
// creation and setup code of every level.

#include <cstddef>
#include <memory>

#include <gtest/gtest.h>

#include "support/HeapAllocations.h"

#include "core/mediator/MediatorFixture.h"
#include "core/mediator/MediatorTestTypes.h"

namespace Ferrox::MediatorTesting {
namespace {

using General::Mediator::ComponentGroup;
using General::Mediator::SetMode;
using General::Mediator::TypeKey;

class LookupAllocation : public MediatorFixture {
protected:
    void SetUp() override {
        // Without working hooks the count would stay zero and the test would pass while proving
        // nothing. A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(Veltra::Testing::HeapAllocationsCanBeCounted())
            << "the AddressSanitizer refused the allocation hooks: nothing would be counted";
    }
};

TEST_F(LookupAllocation, SuccessfulLookupsAllocateNothing) {
    SingleProbe& probe = Spawn<SingleProbe>();
    mediator.Add(&probe, SetMode::None);
    mediator.Add(std::make_shared<PlainRecord>(), SetMode::None);
    const TypeKey allowed[] = {TypeKey::Of<CallerA>()};
    // The list names the caller used below, so the lookup of this service also goes through a
    // permission list.
    mediator.Add<IProbeService>(std::make_shared<ProbeService>(), SetMode::None, allowed);
    mediator.Add(&Spawn<GroupProbe>(), SetMode::None);
    // A lock on another type gives the registry a lock to hold without blocking any of the five
    // lookups.
    mediator.SetLock<OtherSingleProbe>(true);
    const CallerA caller;
    SingleProbe* single = nullptr;
    PlainRecord* record = nullptr;
    std::shared_ptr<PlainRecord> sharedRecord;
    IProbeService* service = nullptr;
    const ComponentGroup<GroupProbe>* group = nullptr;
    bool found = true;

    std::size_t allocated = 0;
    {
        const Veltra::Testing::HeapAllocationCount count;
        for (int i = 0; i < 10; ++i) {
            // The call stands left of the && so that it runs even after an earlier failure, and a
            // single miss among the 50 lookups leaves found false.
            found = mediator.GetSingleComponent(&caller, single) && found;
            found = mediator.GetSingleComponent(&caller, record) && found;
            // Copying a shared pointer only raises its reference count, so this form must be free
            // of allocations too.
            found = mediator.GetSingleComponent(&caller, sharedRecord) && found;
            found = mediator.GetSingleComponent(&caller, service) && found;
            found = mediator.GetComponents(&caller, group) && found;
        }
        // Read before the counter goes out of scope; the checks come after it, so nothing they
        // allocate is counted.
        allocated = count.Count();
    }

    EXPECT_EQ(allocated, 0u);
    EXPECT_TRUE(found);
    EXPECT_EQ(single, &probe);
    EXPECT_EQ(group->Count(), 1u);
}

}  // namespace
}  // namespace Ferrox::MediatorTesting
