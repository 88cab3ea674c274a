#pragma once
// A level file, "assets/levels/<name>.json": the level's wall (a picture and how to turn
// it into cubes), the configuration of its cubes, their health and the level's target.
// The form is described in assets/levels/README.md.
//
// Members a file leaves out keep the defaults below. A file that is not JSON, has a
// member of the wrong kind, or a value no wall can have is refused as a whole, with the
// reason; a level is never built from half a file.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "data/saveload/Field.h"
#include "destruction/CubeConfig.h"
#include "destruction/LevelWallSettings.h"

namespace Ferrox {

struct LevelFile {
    std::string name;
    LevelWallSettings wall;
    CubeConfig cubeConfig;
    int defaultCubeHealth = 10;
    // Percent of the wall's cubes, 0 to 100.
    int targetDestructionPercent = 95;

    // The file read from its text, or nullopt with the reason in error.
    static std::optional<LevelFile> FromText(std::string_view text, std::string& error);

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"name", &LevelFile::name}, Field{"wall", &LevelFile::wall},
                          Field{"cubeConfig", &LevelFile::cubeConfig},
                          Field{"defaultCubeHealth", &LevelFile::defaultCubeHealth},
                          Field{"targetDestructionPercent", &LevelFile::targetDestructionPercent}};
    }

private:
    // The reason the values cannot make a level, or an empty text.
    std::string Problem() const;
};

}  // namespace Ferrox
