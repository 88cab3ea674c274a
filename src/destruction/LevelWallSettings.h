#pragma once
// How a level file says its wall is built from a picture: the "wall" member of the file
// (see assets/levels/README.md). Each setting is the voxelizer's setting of that name.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/saveload/Field.h"
#include "platform/math/Color.h"

namespace Ferrox {

struct LevelWallSettings {
    // The PNG's resource path without its extension: "levels/castle".
    std::string image;
    bool excludeWhite = false;
    bool excludeBlack = false;
    bool excludeAlpha = false;
    int alphaThreshold = 20;
    // "RRGGBB" each.
    std::vector<std::string> excludeColors;
    bool verticalPosition = true;
    bool singleObject = false;

    // "RRGGBB", either case, optionally after one '#'; anything else gives no colour.
    static std::optional<Veltra::Color> ParseColor(std::string_view text);

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"image", &LevelWallSettings::image},
                          Field{"excludeWhite", &LevelWallSettings::excludeWhite},
                          Field{"excludeBlack", &LevelWallSettings::excludeBlack},
                          Field{"excludeAlpha", &LevelWallSettings::excludeAlpha},
                          Field{"alphaThreshold", &LevelWallSettings::alphaThreshold},
                          Field{"excludeColors", &LevelWallSettings::excludeColors},
                          Field{"verticalPosition", &LevelWallSettings::verticalPosition},
                          Field{"singleObject", &LevelWallSettings::singleObject}};
    }
};

}  // namespace Ferrox
