#pragma once
// Private to the physics module: where the physics bodies live. Slots of one
// size in large blocks, handed out and taken back through a free list, so that
// bodies made one after another (a wall's cubes) lie one after another in
// memory, instead of each on its own somewhere in the heap, and Bullet's passes
// over them read memory in order. Blocks are kept for reuse until the pool
// goes; under AddressSanitizer a free slot is poisoned, so a body used after it
// is gone is still reported.

#include <cstddef>
#include <memory>
#include <vector>

namespace Veltra {

class BodyPool {
public:
    BodyPool(std::size_t slotSize, std::size_t slotAlignment);
    ~BodyPool();
    BodyPool(const BodyPool&) = delete;
    BodyPool& operator=(const BodyPool&) = delete;

    // A slot for an object of at most slotSize bytes.
    void* Allocate(std::size_t size);
    void Free(void* slot);

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct BlockDeleter {
        std::size_t size;
        std::size_t alignment;
        void operator()(std::byte* block) const;
    };

    void AddBlock();

    std::size_t slotSize_;
    std::size_t slotAlignment_;
    std::vector<std::unique_ptr<std::byte[], BlockDeleter>> blocks_;
    FreeSlot* free_ = nullptr;
};

}  // namespace Veltra
