#pragma once
// The game's levels as scenes: each scene is one level file (assets/levels/<file>.json)
// whose wall is built when the scene loads. The file and its picture are read and decoded
// before the scene is built (on a worker thread for a background load); a broken file
// makes the load fail with the reason, and the current scene stays.
//
// Which levels there are, and in what order, is data: the list in LevelList.h.

#include "destruction/LevelList.h"

namespace Veltra {
class SceneManager;
}

namespace Ferrox {

class LevelScenes {
public:
    LevelScenes() = delete;

    // A scene for each level of the list.
    static void RegisterAll(Veltra::SceneManager& scenes, const LevelList& list);
};

}  // namespace Ferrox
