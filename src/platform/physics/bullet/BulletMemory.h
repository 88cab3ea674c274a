#pragma once
// Private to the physics module: where Bullet takes its memory from.
//
// Bullet allocates while a scene is under way: a cube knocked loose gets a new
// broadphase proxy, tree nodes move between the broadphase's two trees as
// bodies start and stop moving, new pairs grow the pair cache. Through the C
// heap each of those is a malloc and a free in the middle of a frame. Install()
// gives Bullet a pooled allocator instead: blocks of a few sizes, handed out
// from a region reserved once and given back to a free list of their size, so
// that once a scene has been under way for a while (the pools are as large as
// they need to be) a frame takes nothing from the heap, and a block freed by
// one body is the next one's. A block larger than the largest size (1 MiB), or
// wanting more alignment, or asked for once the region is used up, comes from
// the heap as Bullet's own allocator would give it: Bullet's own layout, so
// that a block Bullet allocated before Install() is freed correctly after it.

#include <cstddef>

namespace Veltra {

class BulletMemory {
public:
    BulletMemory() = delete;

    // Bytes reserved for the pools; address space only until blocks are used.
    static constexpr std::size_t RegionBytes = std::size_t{64} << 20;
    // Each page of the region holds blocks of one size (or a part of one block).
    static constexpr std::size_t PageBytes = std::size_t{64} << 10;
    // Every pooled block is aligned to this (Bullet asks for 16).
    static constexpr std::size_t Alignment = 16;

    // Makes Bullet allocate through the pools from now on, for the rest of the
    // process. Idempotent; call it before a Bullet world is made.
    static void Install();

private:
    // Bullet's aligned allocation functions.
    static void* Allocate(std::size_t bytes, int alignment);
    static void Free(void* block);
};

}  // namespace Veltra
