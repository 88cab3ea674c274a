#pragma once
// The game's levels as scenes: each scene is one level file (assets/levels/<file>.json)
// whose wall is built when the scene loads. The file and its picture are read and decoded
// before the scene is built (on a worker thread for a background load); a broken file
// makes the load fail with the reason, and the current scene stays.

#include <array>
#include <string_view>

namespace Veltra {
class SceneManager;
}

namespace Ferrox {

class LevelScenes {
public:
    LevelScenes() = delete;

    struct Level {
        // The scene's name.
        std::string_view scene;
        // The level file's resource path.
        std::string_view file;
    };

    // In play order, growing from a 16-pixel heart (the level that teaches) to a
    // 128 x 128 galleon. tools/make_wall_images.py draws each picture and writes its file.
    static constexpr std::array<Level, 12> Levels{{
        {"Heart", "levels/heart"},
        {"Mushroom", "levels/mushroom"},
        {"Frog", "levels/frog"},
        {"Robot", "levels/robot"},
        {"Rocket", "levels/rocket"},
        {"Car", "levels/car"},
        {"Castle", "levels/castle"},
        {"Lighthouse", "levels/lighthouse"},
        {"Dragon", "levels/dragon"},
        {"Train", "levels/train"},
        {"Tree", "levels/tree"},
        {"Galleon", "levels/galleon"},
    }};

    static void RegisterAll(Veltra::SceneManager& scenes);
};

}  // namespace Ferrox
