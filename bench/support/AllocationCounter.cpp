#include "support/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <new>

// glibc's own allocator under the names that stay when malloc is replaced.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* memory, std::size_t size);
extern "C" void __libc_free(void* memory);

namespace {
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> cAllocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // Straight to glibc, so that an operator new is not counted again as a malloc.
    if (void* memory = __libc_malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void NoteCAllocation() { cAllocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { __libc_free(memory); }
void operator delete[](void* memory) noexcept { __libc_free(memory); }
void operator delete(void* memory, std::size_t) noexcept { __libc_free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { __libc_free(memory); }

// The C heap, where Bullet takes its memory from unless the physics module pools it.
extern "C" void* malloc(std::size_t size) noexcept {
    NoteCAllocation();
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    NoteCAllocation();
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* memory, std::size_t size) noexcept {
    NoteCAllocation();
    return __libc_realloc(memory, size);
}
extern "C" void free(void* memory) noexcept { __libc_free(memory); }

namespace Ferrox::Bench {
std::uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
std::uint64_t CAllocationCount() { return cAllocations.load(std::memory_order_relaxed); }
}  // namespace Ferrox::Bench
