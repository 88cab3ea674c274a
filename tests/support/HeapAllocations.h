#pragma once
// Counts heap allocations made while a HeapAllocationCount lives, through the
// AddressSanitizer's allocation hooks. The suite runs under the sanitizers, so
// the check runs there; in a build without them it is skipped.

#include <cstddef>

namespace Veltra::Testing {

// False in a build without AddressSanitizer: skip the test then.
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
