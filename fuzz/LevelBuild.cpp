/*
 * Builds a decoded level on a shared engine and throws it away again. The cubes are counted from
 * the picture and the exclusion rules before the engine is touched, so an oversized level never
 * creates a scene.
 */
#include "LevelBuild.h"

#include "FuzzSupport.h"
#include "destruction/LevelStage.h"
#include "destruction/LevelWall.h"
#include "destruction/LevelWallData.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "tools/VoxelRules.h"

namespace Ferrox::Fuzz {

namespace {

Veltra::Engine& TheEngine() {
    // Constructed at the first call, so a run that builds no level makes neither the engine nor
    // its data folder.
    static Veltra::Engine engine([] {
        Veltra::EngineOptions options;
        options.dataPath = MakeScratchFolder("level-data");
        return options;
    }());
    return engine;
}

}  // namespace

std::string_view TinyPicture() {
    static constexpr char bytes[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x03\x08\x06"
        "\x00\x00\x00\xb4\xf4\xae\xc6\x00\x00\x00\x2a\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\xc0\xf0\x1f\x0c\x19\xfe"
        "\x83\x01\x03\x03\x88\xc5\xc0\xc0\xd5\xd0\xd0\x00\xe6\x30\x9c\x48\x31\xfa\x0f\xc2\x5c\x22\x72\x20\xf9\x06"
        "\x00\x57\x10\x16\xf1\x68\x6e\x84\xcd\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // The bytes contain zeros, so the length comes from the array, less the literal's own
    // terminator.
    return {bytes, sizeof bytes - 1};
}

void BuildAndDiscard(const LevelWallData& level) {
    const LevelWallSettings& wall = level.file.wall;
    // The rules keep a pointer to the level's colours, so level must outlive them.
    const VoxelRules rules{wall.excludeWhite, wall.excludeBlack, wall.excludeAlpha, wall.alphaThreshold,
                           &level.excludeColors};
    // Exactly 256 cubes are still built; 257 are not.
    if (rules.CountCubes(*level.image) > MaxBuiltCubes) return;
    Veltra::Engine& engine = TheEngine();
    Veltra::World& world = engine.GetWorld();
    Veltra::Scene& scene = world.CreateScene("Fuzz");
    world.SetActiveScene(scene);
    const LevelWall& built = LevelWall::Build(scene, level);
    LevelStage::Build(scene, built);
    world.UnloadScene(scene);
    engine.StepFrame(1.0f / 60.0f);
}

}  // namespace Ferrox::Fuzz
