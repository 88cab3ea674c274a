/*
 * Counts heap allocations while at least one HeapAllocationCount is alive. Normally the global
 * operator new is replaced and its forms pass through Allocate, which notes each call; under
 * AddressSanitizer the sanitizer's allocation hook does the noting. Two atomics are shared: the
 * number of living counters and a running total that is never reset. A counter remembers the total
 * at its start and reports the difference, so counters may overlap. In the sanitizer build
 * HeapAllocationsCanBeCounted must be called first, because it installs the hooks.
 */
#include "support/HeapAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines this macro itself, while Clang is asked through __has_feature. That test needs its
// own nested #if, since a compiler without __has_feature could not parse it in a joint condition.
#define FERROX_ASAN_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FERROX_ASAN_HOOKS 1
#endif
#endif

#if defined(FERROX_ASAN_HOOKS)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace Veltra::Testing {

namespace {
// Both are initialised at compile time, so operator new can already use them while other static
// objects are being constructed.
std::atomic<int> counters{0};
std::atomic<std::size_t> allocations{0};

// Called for every allocation, counted while a HeapAllocationCount lives.
void NoteAllocation() {
    // Must not allocate, as that would lead straight back here. Allocations by all threads count,
    // not just those of the thread that made the counter.
    if (counters.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

#if defined(FERROX_ASAN_HOOKS)

namespace {
void OnAllocate(const volatile void*, std::size_t) { NoteAllocation(); }
// The hooks are installed as a pair; frees are not counted.
void OnFree(const volatile void*) {}
}  // namespace

bool HeapAllocationsCanBeCounted() {
    // The hooks cannot be removed again: installed once, idle while nothing counts.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnFree) != 0;
    return installed;
}

#else

bool HeapAllocationsCanBeCounted() { return true; }

#endif

// The total never goes down while counting, so the start value taken here can be subtracted later,
// even when another counter is already running.
HeapAllocationCount::HeapAllocationCount() : start_(allocations.load()) { counters.fetch_add(1); }

HeapAllocationCount::~HeapAllocationCount() { counters.fetch_sub(1); }

std::size_t HeapAllocationCount::Count() const { return allocations.load() - start_; }

}  // namespace Veltra::Testing

#if !defined(FERROX_ASAN_HOOKS)

// ---------------------------------------------------------------- the global operator new

namespace {

// What the standard operator new does: retry through the new-handler until there is memory.
void* Allocate(std::size_t size, std::size_t alignment) {
    Veltra::Testing::NoteAllocation();
    // malloc(0) may return null, which the loop below would take for a lack of memory.
    if (size == 0) size = 1;
    while (true) {
        void* memory = nullptr;
        // Larger alignments need aligned_alloc with the size rounded up: 100 bytes at alignment 64
        // become 163 / 64 * 64 = 128.
        if (alignment <= alignof(std::max_align_t)) {
            memory = std::malloc(size);
        } else {
            // aligned_alloc wants a size that is a multiple of the alignment.
            memory = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
        }
        if (memory) return memory;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        // The handler may free memory, install another handler or throw. If it returns, the loop
        // tries again.
        handler();
    }
}

// The nothrow forms report failure as null. Whatever Allocate or the new-handler throws is caught
// here, since letting it leave a noexcept function would end the program.
void* AllocateOrNull(std::size_t size, std::size_t alignment) noexcept {
    try {
        return Allocate(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

constexpr std::size_t Plain = alignof(std::max_align_t);

std::size_t Alignment(std::align_val_t alignment) { return static_cast<std::size_t>(alignment); }

}  // namespace

void* operator new(std::size_t size) { return Allocate(size, Plain); }
void* operator new[](std::size_t size) { return Allocate(size, Plain); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size, Plain); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size, Plain); }
void* operator new(std::size_t size, std::align_val_t alignment) { return Allocate(size, Alignment(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return Allocate(size, Alignment(alignment)); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, Alignment(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, Alignment(alignment));
}

// Memory from both malloc and aligned_alloc is released with free, so size and alignment can be
// ignored in all the forms below.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }

#endif
