#include "support/HeapAllocations.h"

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
#define FERROX_COUNT_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FERROX_COUNT_ALLOCATIONS 1
#endif
#endif

#if defined(FERROX_COUNT_ALLOCATIONS)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace Veltra::Testing {

namespace {
std::atomic<int> counters{0};
std::atomic<std::size_t> allocations{0};

#if defined(FERROX_COUNT_ALLOCATIONS)
void OnAllocate(const volatile void*, std::size_t) {
    if (counters.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
}
void OnFree(const volatile void*) {}
#endif
}  // namespace

bool HeapAllocationsCanBeCounted() {
#if defined(FERROX_COUNT_ALLOCATIONS)
    // The hooks cannot be removed again: installed once, idle while nothing counts.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnFree) != 0;
    return installed;
#else
    return false;
#endif
}

HeapAllocationCount::HeapAllocationCount() : start_(allocations.load()) { counters.fetch_add(1); }

HeapAllocationCount::~HeapAllocationCount() { counters.fetch_sub(1); }

std::size_t HeapAllocationCount::Count() const { return allocations.load() - start_; }

}  // namespace Veltra::Testing
