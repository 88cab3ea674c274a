#pragma once
// A level file decoded with its picture: everything a level's wall is built from, and
// nothing that belongs to a scene, so decoding can run off the main thread while a level
// preloads.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "destruction/LevelFile.h"
#include "platform/math/Color.h"
#include "platform/render/Texture2D.h"

namespace Ferrox {

struct LevelWallData {
    LevelFile file;
    std::shared_ptr<const Veltra::Texture2D> image;
    // file.wall.excludeColors, read.
    std::vector<Veltra::Color> excludeColors;

    // A level file's text and the picture it names (a PNG under the assets folder), or
    // nullopt with the reason in error. Computes only; safe on any thread.
    static std::optional<LevelWallData> Decode(std::string_view text, std::string& error);
};

}  // namespace Ferrox
