#pragma once
// A level file, "assets/levels/<name>.json": the level's wall (a picture and how to turn
// it into cubes), the configuration of its cubes, their health and the level's target;
// the holes and what a cube pays in them; the floor, the spawn point, where the crosshair
// starts and what the camera frames; how long a try lasts once the ammunition is out, and
// whether the level teaches. The form is described in assets/levels/README.md.
//
// Members a file leaves out keep the defaults below. A file that is not JSON, has a
// member of the wrong kind, a member no level has (a misspelt name, given with the name
// meant), or a value no wall can have is refused as a whole, with the reason; a level is
// never built from half a file.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/saveload/Field.h"
#include "destruction/CubeConfig.h"
#include "destruction/LevelCameraTarget.h"
#include "destruction/LevelFloor.h"
#include "destruction/LevelHole.h"
#include "destruction/LevelVector.h"
#include "destruction/LevelWallSettings.h"

namespace Ferrox {

struct LevelFile {
    // Shipped cubes have 10 to 16 health and the strongest shipped shot does about 54
    // damage: past this a cube would take more shots than any clip holds, and the level
    // could never be won.
    static constexpr int MaxCubeHealth = 1000;
    // A point farther than this from the wall's centre is out of the camera's reach, so a
    // mecha or crosshair put there would never be seen or brought back.
    static constexpr float MaxDistance = 1000.0f;

    std::string name;
    LevelWallSettings wall;
    CubeConfig cubeConfig;
    int defaultCubeHealth = 10;
    // Percent of the wall's cubes, 0 to 100.
    int targetDestructionPercent = 95;
    // Seconds from the last shot's ammunition running out to the lose result.
    float endByAmmoDelay = 2.0f;
    // Money one swallowed cube pays.
    int cubeCost = 1;
    std::vector<LevelHole> holes;
    // Where the mecha stands; none: LevelStage::SpawnDistance left of the wall, on the floor.
    std::optional<LevelVector> spawnPoint;
    // The point of the wall the crosshair starts on; none: the wall's centre.
    std::optional<LevelVector> crosshair;
    // None: the wall's lower-left and upper-right corners, the spawn point and the holes.
    std::vector<LevelCameraTarget> cameraTargets;
    LevelFloor floor;
    // The level teaches (it has the tutorial).
    bool isTutorial = false;

    // The file read from its text, or nullopt with the reason in error.
    static std::optional<LevelFile> FromText(std::string_view text, std::string& error);

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"name", &LevelFile::name},
                          Field{"wall", &LevelFile::wall},
                          Field{"cubeConfig", &LevelFile::cubeConfig},
                          Field{"defaultCubeHealth", &LevelFile::defaultCubeHealth},
                          Field{"targetDestructionPercent", &LevelFile::targetDestructionPercent},
                          Field{"endByAmmoDelay", &LevelFile::endByAmmoDelay},
                          Field{"cubeCost", &LevelFile::cubeCost},
                          Field{"holes", &LevelFile::holes},
                          Field{"spawnPoint", &LevelFile::spawnPoint},
                          Field{"crosshair", &LevelFile::crosshair},
                          Field{"cameraTargets", &LevelFile::cameraTargets},
                          Field{"floor", &LevelFile::floor},
                          Field{"isTutorial", &LevelFile::isTutorial}};
    }

private:
    // The reason the values cannot make a level, or an empty text.
    std::string Problem() const;
    std::string StageProblem() const;
};

}  // namespace Ferrox
