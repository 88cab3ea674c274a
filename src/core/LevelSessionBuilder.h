#pragma once
// Adds a level's session to a built level scene: a "Level" object whose Level drives the
// members the scene's builders placed (found by type among the scene's objects), with the
// level file's own settings.

namespace Veltra {
class Scene;
}

namespace Ferrox {

class Level;
struct LevelWallData;

class LevelSessionBuilder {
public:
    static constexpr const char* ObjectName = "Level";

    LevelSessionBuilder() = delete;

    static Level& AddTo(Veltra::Scene& scene, const LevelWallData& data);
};

}  // namespace Ferrox
