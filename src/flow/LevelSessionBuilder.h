#pragma once
// Adds a level's session to a built level scene (wall, floor and spawn point already in it):
//   - the mecha's loader on the spawn point, and the weapon session (its weapon panel comes
//     with each game screen, ui/GameScreen.h);
//   - the crosshair: the combat module's canvas, whose full-screen touch area steers it;
//   - a camera in the side view framing the stage's camera targets, and the sun, and the
//     crosshair over the stage's crosshair point;
//   - in a level that teaches, the tutorial, whose hint shows on the crosshair's canvas;
//   - a "Level" object whose Level drives these and the members the scene's builders placed
//     (found by type among the scene's objects), with the level file's own settings.

namespace Veltra {
class Scene;
}

namespace Ferrox {

class Level;
struct LevelWallData;

class LevelSessionBuilder {
public:
    static constexpr const char* ObjectName = "Level";
    static constexpr const char* CameraName = "LevelCamera";

    LevelSessionBuilder() = delete;

    static Level& AddTo(Veltra::Scene& scene, const LevelWallData& data);
};

}  // namespace Ferrox
