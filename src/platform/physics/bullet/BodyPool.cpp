#include "platform/physics/bullet/BodyPool.h"

#include <algorithm>
#include <cassert>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define FERROX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FERROX_ASAN 1
#endif
#endif

#ifdef FERROX_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace Veltra {

namespace {

// Slots per block: a block of a wall's bodies is a few hundred kilobytes.
constexpr std::size_t BlockSlots = 512;

// A free slot keeps its link to the next free slot readable and the rest poisoned.
void Poison([[maybe_unused]] void* slot, [[maybe_unused]] std::size_t size) {
#ifdef FERROX_ASAN
    ASAN_POISON_MEMORY_REGION(static_cast<std::byte*>(slot) + sizeof(void*), size - sizeof(void*));
#endif
}

void Unpoison([[maybe_unused]] void* slot, [[maybe_unused]] std::size_t size) {
#ifdef FERROX_ASAN
    ASAN_UNPOISON_MEMORY_REGION(slot, size);
#endif
}

}  // namespace

BodyPool::BodyPool(std::size_t slotSize, std::size_t slotAlignment)
    : slotSize_((std::max(slotSize, sizeof(FreeSlot)) + slotAlignment - 1) / slotAlignment * slotAlignment),
      slotAlignment_(slotAlignment) {}

BodyPool::~BodyPool() = default;

void* BodyPool::Allocate(std::size_t size) {
    assert(size <= slotSize_ && "BodyPool::Allocate: the object is larger than the pool's slots");
    if (size > slotSize_) throw std::bad_alloc();
    if (!free_) AddBlock();
    FreeSlot* slot = free_;
    free_ = slot->next;
    Unpoison(slot, slotSize_);
    return slot;
}

void BodyPool::Free(void* slot) {
    if (!slot) return;
    auto* freed = static_cast<FreeSlot*>(slot);
    freed->next = free_;
    free_ = freed;
    Poison(slot, slotSize_);
}

void BodyPool::AddBlock() {
    const std::size_t bytes = slotSize_ * BlockSlots;
    auto* block = static_cast<std::byte*>(::operator new(bytes, std::align_val_t{slotAlignment_}));
    blocks_.emplace_back(block, BlockDeleter{bytes, slotAlignment_});
    // Linked from the back, so that slots are handed out front to back.
    for (std::size_t i = BlockSlots; i-- > 0;) {
        auto* slot = reinterpret_cast<FreeSlot*>(block + i * slotSize_);
        slot->next = free_;
        free_ = slot;
        Poison(slot, slotSize_);
    }
}

void BodyPool::BlockDeleter::operator()(std::byte* block) const {
    Unpoison(block, size);
    ::operator delete(block, std::align_val_t{alignment});
}

}  // namespace Veltra
