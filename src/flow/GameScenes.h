#pragma once
// Every scene the game itself loads: the first scene and the level scenes, each level
// scene as the destruction module builds it (wall, floor, spawn point) with the level's
// session added.

namespace Veltra {
class SceneManager;
}

namespace Ferrox {

class GameScenes {
public:
    GameScenes() = delete;

    static void RegisterAll(Veltra::SceneManager& scenes);
};

}  // namespace Ferrox
