#pragma once
// Which pixels of a picture become cubes, and how many cubes a picture would make: the
// voxelizer's exclusion settings, gathered so that a picture can be checked before
// anything is built (by the voxelizer itself, the voxelize command and level loading).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/render/Texture2D.h"
#include "tools/SemiTransparentPixels.h"

namespace Ferrox {

struct VoxelRules {
    // Each cube costs close to a kilobyte with its object, components and body: a wall
    // past this would take a gigabyte before it ever drew. 1024 x 1024 pixels, all opaque.
    static constexpr std::size_t MaxCubes = 1'048'576;

    bool excludeWhite = false;
    bool excludeBlack = false;
    bool excludeAlpha = false;
    int alphaThreshold = 20;
    // Not owned; nullptr for none.
    const std::vector<Veltra::Color>* excludeColors = nullptr;

    // The tests in their authored order: alpha below the threshold, opaque black, opaque
    // white, clear, then the listed colours (red, green and blue only).
    bool Excludes(Veltra::Color32 c32) const;
    std::size_t CountCubes(const Veltra::Texture2D& image) const;
    // The pixels that make cubes although they are not opaque.
    SemiTransparentPixels CountSemiTransparentCubes(const Veltra::Texture2D& image) const;
    // Why the picture cannot be built (too many cubes), or nullopt when it can.
    std::optional<std::string> RefuseTooLarge(const Veltra::Texture2D& image) const;
};

}  // namespace Ferrox
