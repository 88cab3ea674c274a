#pragma once
// Counts heap allocations made while a HeapAllocationCount lives, in every build: through
// the AddressSanitizer's allocation hooks where it runs (it owns operator new there, and
// the hooks also see malloc), and elsewhere by replacing the global operator new and
// delete in every form. HeapAllocations.cpp must be linked into the test binary itself
// (see tests/CMakeLists.txt): a replacement left in an archive may not be linked.

#include <cstddef>

namespace Veltra::Testing {

// False only when the AddressSanitizer refuses the hooks; a test that counts should then
// fail rather than pass without counting.
bool HeapAllocationsCanBeCounted();

class HeapAllocationCount {
public:
    HeapAllocationCount();
    ~HeapAllocationCount();
    HeapAllocationCount(const HeapAllocationCount&) = delete;
    HeapAllocationCount& operator=(const HeapAllocationCount&) = delete;

    // Allocations (from any thread) since construction.
    std::size_t Count() const;

private:
    std::size_t start_;
};

}  // namespace Veltra::Testing
