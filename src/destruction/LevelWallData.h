#pragma once
// A level file decoded with its picture: everything a level's wall is built from, and
// nothing that belongs to a scene, so decoding can run off the main thread while a level
// preloads.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "destruction/LevelFile.h"
#include "platform/math/Color.h"
#include "platform/render/Texture2D.h"
#include "tools/SemiTransparentPixels.h"

namespace Ferrox {

struct LevelWallData {
    // The largest wall a level may have. The largest shipped level is 128 x 128 = 16,384
    // cubes and plays at the frame budget on the desktops the game is made for; this leaves
    // a level twice that, and stays well below the 50,000 of the TestWall50000 stress scene,
    // which is there to find where the budget breaks. A wall near the old limit of a million
    // cubes took 2.45 GB and never reached the menu. The voxelize command keeps its own,
    // larger limit (VoxelRules::MaxCubes) for pictures that are not played.
    static constexpr std::size_t MaxPlayableCubes = 32'768;
    // Each side of the picture, in cubes: the camera frames the whole wall, so a wall much
    // taller or wider than the shipped ones shrinks to where the cubes cannot be aimed at.
    static constexpr int MaxSide = 256;

    LevelFile file;
    std::shared_ptr<const Veltra::Texture2D> image;
    // file.wall.excludeColors, read.
    std::vector<Veltra::Color> excludeColors;

    // A level file's text and the picture it names (a PNG under the assets folder), or
    // nullopt with the reason in error. Computes only; safe on any thread.
    static std::optional<LevelWallData> Decode(std::string_view text, std::string& error);

    // The pixels of a decoded picture that the wall's rules keep although they are not
    // opaque: each becomes an opaque cube. A level check can ask before anything is built.
    static SemiTransparentPixels SemiTransparentCubes(const Veltra::Texture2D& image, const LevelWallSettings& wall);
    // What to tell the designer about those pixels, naming the level file ("levels/cat.json")
    // and its picture; empty when the picture has none.
    static std::string SemiTransparentWarning(std::string_view levelFile, const LevelWallData& data);
};

}  // namespace Ferrox
