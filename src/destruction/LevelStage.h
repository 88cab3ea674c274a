#pragma once
// What a level has around its wall, built from its level file: the floor the wall stands
// on, with an opening over each hole; the holes (a pit under each opening with a trigger
// that swallows the cubes falling in) and their manager; the spawn point where the mecha
// will stand, to the wall's left and unrotated (the mecha's loader turns the mecha); the
// point the crosshair starts on; and the targets the camera rig frames (unless the file
// names them: the wall's corners, the mecha's room and every hole).
//
// Under the floor's front edge the ground reaches far down, so a tall window shows earth
// below the floor and not sky.
//
// The wall's lowest cubes rest on the floor's top face. The floor reaches floor.margin
// beyond the wall on the left and right (further where a hole or the spawn point lies
// beyond that) and floor.depth across z, centred on the wall's plane.

#include <string>

namespace Veltra {
class Scene;
class SceneObject;
}  // namespace Veltra

namespace Ferrox {

class LevelWall;
struct LevelFile;

class LevelStage {
public:
    static constexpr const char* FloorName = "Floor";
    static constexpr const char* FloorPieceName = "FloorPiece";
    static constexpr const char* HolesName = "Holes";
    static constexpr const char* SpawnPointName = "SpawnPoint";
    static constexpr const char* CrosshairPointName = "CrosshairPoint";
    static constexpr const char* CameraTargetsName = "CameraTargets";
    // How far left of the wall's left edge the spawn point stands when the file gives none.
    static constexpr float SpawnDistance = 12.0f;
    static constexpr float FloorThickness = 1.0f;
    // The ground under the floor's front edge: how far down it reaches, per unit of the
    // floor's width (the narrowest phone window held upright is about 2.2 widths tall), and
    // how thick its plate is.
    static constexpr const char* GroundName = "Ground";
    static constexpr float GroundDepthPerWidth = 3.0f;
    static constexpr float GroundThickness = 0.5f;
    // How deep a hole's pit goes below the floor's underside, and the band of it, just
    // under the floor, that swallows cubes: a cube is seen dropping through the opening
    // before it goes.
    static constexpr float PitDepth = 2.0f;
    static constexpr float TriggerHeight = 1.5f;
    // Room left around a hole or the spawn point at the floor's ends.
    static constexpr float EndRoom = 4.0f;

    // Adds the stage for a built wall, from the wall's level file, to scene.
    static void Build(Veltra::Scene& scene, const LevelWall& wall);
    // The same for the wall whose cubes are wallRoot's children, from file.
    static void Build(Veltra::Scene& scene, const Veltra::SceneObject& wallRoot, const LevelFile& file);
};

}  // namespace Ferrox
