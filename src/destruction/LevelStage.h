#pragma once
// What a level has around its wall: the floor the wall stands on and the loose
// cubes fall onto, and the spawn point where the mecha will stand, to the
// wall's left in the wall's plane.

namespace Veltra {
class Scene;
class SceneObject;
}  // namespace Veltra

namespace Ferrox {

class LevelWall;

class LevelStage {
public:
    static constexpr const char* FloorName = "Floor";
    static constexpr const char* SpawnPointName = "SpawnPoint";
    // How far left of the wall's left edge the spawn point stands.
    static constexpr float SpawnDistance = 12.0f;
    // The floor reaches this far beyond the wall on every side.
    static constexpr float FloorMargin = 20.0f;

    // Adds the floor and the spawn point for a built wall to scene.
    static void Build(Veltra::Scene& scene, const LevelWall& wall);
};

}  // namespace Ferrox
