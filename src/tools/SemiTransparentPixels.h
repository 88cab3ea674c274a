#pragma once
// The pixels of a picture that are neither opaque nor left out by the voxelizer's rules. Each
// becomes a cube as solid as any other, so a faint shadow or a half-transparent background
// turns into a block of pale cubes; a designer needs to hear how many, and how faint.

#include <cstddef>
#include <cstdint>

namespace Ferrox {

struct SemiTransparentPixels {
    std::size_t count = 0;
    // The faintest and the most opaque of them; meaningless when count is 0.
    std::uint8_t lowestAlpha = 0;
    std::uint8_t highestAlpha = 0;
};

}  // namespace Ferrox
