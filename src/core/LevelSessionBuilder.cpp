#include "core/LevelSessionBuilder.h"

#include "core/Level.h"
#include "core/Tutorial.h"
#include "destruction/CubeViewPoint.h"
#include "destruction/DestructionController.h"
#include "destruction/LevelWallData.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace Ferrox {

namespace {

// The first component of the type in the scene, roots in order, each root's tree depth first.
template <typename T>
T* FindInScene(const Veltra::Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (T* found = scene.GetRoot(i).GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

}  // namespace

Level& LevelSessionBuilder::AddTo(Veltra::Scene& scene, const LevelWallData& data) {
    LevelObjects members;
    members.destructionController = FindInScene<DestructionController>(scene);
    members.cubeViewPoint = FindInScene<CubeViewPoint>(scene);
    members.tutorial = FindInScene<Tutorial>(scene);

    Level& level = scene.CreateObject(ObjectName).AddComponent<Level>();
    level.levelObjects = members;
    level.targetDestructionPercent = data.file.targetDestructionPercent;
    return level;
}

}  // namespace Ferrox
