#pragma once
// Every scene the game itself loads: the first scene and the level scenes, each level
// scene as the destruction module builds it (wall, floor, spawn point) with the level's
// session added. The level scenes are those of the list of levels (LevelList.h).

namespace Veltra {
class SceneManager;
}

namespace Ferrox {

struct LevelList;

class GameScenes {
public:
    GameScenes() = delete;

    static void RegisterAll(Veltra::SceneManager& scenes, const LevelList& levels);
};

}  // namespace Ferrox
