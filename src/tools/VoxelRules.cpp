/*
 * Decides pixel by pixel what becomes a cube, and derives the counts and the size refusal from
 * that same decision. As the voxelizer builds by the same test, a count made beforehand agrees
 * with the cubes built, provided settings and picture stay the same.
 */
#include "tools/VoxelRules.h"

#include <fmt/format.h>

#include "tools/Voxelizer.h"

namespace Ferrox {

namespace {

constexpr std::uint8_t Opaque = 255;

float Channel(std::uint8_t byte) { return static_cast<float>(byte) / 255.0f; }

bool Similar(float first, float second) { return Voxelizer::similarFloat(first, second); }

}  // namespace

bool VoxelRules::Excludes(Veltra::Color32 c32) const {
    // With the threshold at 20, alpha 19 is left out and alpha 20 goes on to the other tests.
    if (excludeAlpha && c32.a < alphaThreshold) return true;
    // Compares alpha too, so black at alpha 254 is not excluded here.
    if (excludeBlack && c32 == Veltra::Color32{0, 0, 0, Opaque}) return true;
    if (excludeWhite && c32 == Veltra::Color32{Opaque, Opaque, Opaque, Opaque}) return true;
    // Matters when the threshold is 0 or less, where the first test lets alpha 0 through.
    if (excludeAlpha && c32.a == 0) return true;
    if (!excludeColors) return false;
    for (const Veltra::Color& excluded : *excludeColors)
        if (Similar(excluded.r, Channel(c32.r)) && Similar(excluded.g, Channel(c32.g)) &&
            Similar(excluded.b, Channel(c32.b)))
            return true;
    return false;
}

std::size_t VoxelRules::CountCubes(const Veltra::Texture2D& image) const {
    std::size_t count = 0;
    for (const Veltra::Color32 pixel : image.Pixels())
        if (!Excludes(pixel)) ++count;
    return count;
}

SemiTransparentPixels VoxelRules::CountSemiTransparentCubes(const Veltra::Texture2D& image) const {
    SemiTransparentPixels found;
    for (const Veltra::Color32 pixel : image.Pixels()) {
        if (pixel.a == Opaque || Excludes(pixel)) continue;
        // The first pixel found sets both bounds, so count must be raised last. Alphas 200, 40 and
        // 255 with no exclusions give count 2, lowest 40 and highest 200.
        if (found.count == 0 || pixel.a < found.lowestAlpha) found.lowestAlpha = pixel.a;
        if (found.count == 0 || pixel.a > found.highestAlpha) found.highestAlpha = pixel.a;
        ++found.count;
    }
    return found;
}

std::optional<std::string> VoxelRules::RefuseTooLarge(const Veltra::Texture2D& image) const {
    const std::size_t cubes = CountCubes(image);
    // The limit applies to cubes, not pixels: a larger picture passes if enough of it is excluded,
    // and exactly MaxCubes passes.
    if (cubes <= MaxCubes) return std::nullopt;
    return fmt::format("the {} x {} picture would make {} cubes, more than the {} a wall may have", image.Width(),
                       image.Height(), cubes, MaxCubes);
}

}  // namespace Ferrox
