#pragma once
// A level's wall, on the wall's root: which level it is and the level's target, beside
// the root's Voxelizer (which built the cubes) and DestructionController (which keeps
// them).
//
// Building a wall does the authoring steps a level designer would: the voxelizer builds
// every cube at once from the level's picture, then the controller's SetupCubes prepares
// them, so a built wall is ready for the level session's Setup and first reset. The root
// stands so that the lowest cube rests on y = 0.

#include <string>
#include <string_view>

#include "destruction/LevelFile.h"
#include "platform/core/Component.h"

namespace Veltra {
class Scene;
}

namespace Ferrox {

class DestructionController;
class Voxelizer;
struct LevelWallData;

class LevelWall final : public Veltra::Component {
public:
    static constexpr const char* RootName = "Wall";

    // Builds the wall of a decoded level file in scene; its components wake together once
    // the whole wall stands.
    static LevelWall& Build(Veltra::Scene& scene, const LevelWallData& data);
    // Reads the level file at resourcePath ("levels/castle"), its picture, and builds the
    // wall in the active scene. A file or picture that cannot be used builds nothing: an
    // error line says why, and the result is nullptr.
    static LevelWall* Load(std::string_view resourcePath);

    const std::string& LevelName() const { return file_.name; }
    // What the level session hands to the controller's Setup.
    int TargetDestructionPercent() const { return file_.targetDestructionPercent; }
    // The level file the wall was built from: the level session's settings (endByAmmoDelay,
    // isTutorial, ...) and what LevelStage built around the wall.
    const LevelFile& File() const { return file_; }
    DestructionController& Controller() const;
    Voxelizer& Generator() const;

private:
    LevelFile file_;
};

}  // namespace Ferrox
