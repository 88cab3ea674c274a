#include "platform/physics/bullet/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace Veltra {

namespace {

// Powers of two and the steps half-way between them, 16 bytes to 8 KiB (a
// block wastes at most a third of itself), then powers of two to 1 MiB: the
// solver sizes its arrays for exactly the bodies of the step, so while loose
// cubes add up an array grows by a few bodies at a time, and each growth within
// one size is the block the last growth gave back.
constexpr std::array<std::size_t, 26> Sizes = {16,    32,    48,    64,     96,     128,    192,     256,  384,
                                               512,   768,   1024,  1536,   2048,   3072,   4096,    6144, 8192,
                                               16384, 32768, 65536, 131072, 262144, 524288, 1048576, 0};
constexpr std::size_t SizeCount = Sizes.size() - 1;
constexpr std::size_t PageCount = BulletMemory::RegionBytes / BulletMemory::PageBytes;
constexpr std::uint8_t NoSize = 0xff;

struct FreeBlock {
    FreeBlock* next;
};

struct Pools {
    std::mutex mutex;
    std::byte* region = nullptr;
    std::size_t pagesUsed = 0;
    // Which size each page of the region holds.
    std::array<std::uint8_t, PageCount> pageSize{};
    std::array<FreeBlock*, SizeCount> freeLists{};
};

Pools& ThePools() {
    // Never destroyed: Bullet objects in static storage may be freed at exit.
    static Pools* pools = new Pools;
    return *pools;
}

std::size_t SizeIndex(std::size_t bytes) {
    for (std::size_t i = 0; i < SizeCount; ++i)
        if (bytes <= Sizes[i]) return i;
    return SizeCount;
}

// Fresh pages of the region cut into blocks of one size (a page, or as many
// whole pages as one block needs); false when the region is used up.
bool AddBlocks(Pools& pools, std::size_t sizeIndex) {
    const std::size_t size = Sizes[sizeIndex];
    const std::size_t pages = (size + BulletMemory::PageBytes - 1) / BulletMemory::PageBytes;
    if (!pools.region || PageCount - pools.pagesUsed < pages) return false;
    std::byte* start = pools.region + pools.pagesUsed * BulletMemory::PageBytes;
    for (std::size_t i = 0; i < pages; ++i) pools.pageSize[pools.pagesUsed++] = static_cast<std::uint8_t>(sizeIndex);
    // Pushed from the end, so that blocks are handed out in address order.
    for (std::size_t offset = pages * BulletMemory::PageBytes / size * size; offset >= size; offset -= size) {
        auto* block = reinterpret_cast<FreeBlock*>(start + offset - size);
        block->next = pools.freeLists[sizeIndex];
        pools.freeLists[sizeIndex] = block;
    }
    return true;
}

// Bullet's own aligned layout: the heap block's address just before the aligned one.
void* HeapAllocate(std::size_t bytes, std::size_t alignment) {
    const std::size_t extra = sizeof(void*) + alignment - 1;
    void* real = std::malloc(bytes + extra);
    if (!real) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(real) + sizeof(void*);
    auto* aligned = reinterpret_cast<void**>((start + alignment - 1) & ~(std::uintptr_t{alignment} - 1));
    aligned[-1] = real;
    return aligned;
}

void HeapFree(void* block) { std::free(static_cast<void**>(block)[-1]); }

}  // namespace

void BulletMemory::Install() {
    static const bool installed = [] {
        Pools& pools = ThePools();
        pools.region = static_cast<std::byte*>(std::aligned_alloc(PageBytes, RegionBytes));
        pools.pageSize.fill(NoSize);
        btAlignedAllocSetCustomAligned(Allocate, Free);
        return true;
    }();
    (void)installed;
}

void* BulletMemory::Allocate(std::size_t bytes, int alignment) {
    const auto wanted = static_cast<std::size_t>(alignment < 1 ? 1 : alignment);
    const std::size_t index = SizeIndex(bytes == 0 ? 1 : bytes);
    if (index == SizeCount || wanted > Alignment) return HeapAllocate(bytes, wanted);
    Pools& pools = ThePools();
    {
        const std::lock_guard lock(pools.mutex);
        if (pools.freeLists[index] || AddBlocks(pools, index)) {
            FreeBlock* block = pools.freeLists[index];
            pools.freeLists[index] = block->next;
            return block;
        }
    }
    return HeapAllocate(bytes, wanted);
}

void BulletMemory::Free(void* block) {
    if (!block) return;
    Pools& pools = ThePools();
    auto* byte = static_cast<std::byte*>(block);
    if (!pools.region || byte < pools.region || byte >= pools.region + RegionBytes) {
        HeapFree(block);
        return;
    }
    const std::size_t page = static_cast<std::size_t>(byte - pools.region) / PageBytes;
    const std::lock_guard lock(pools.mutex);
    auto* freed = static_cast<FreeBlock*>(block);
    const std::size_t index = pools.pageSize[page];
    freed->next = pools.freeLists[index];
    pools.freeLists[index] = freed;
}

}  // namespace Veltra
