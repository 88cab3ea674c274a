/*
 * Registers the first scene and the level scenes, then extends each level's build step so that the
 * session is added after the wall.
 */
#include "flow/GameScenes.h"

#include <string>
#include <utility>

#include "destruction/LevelScenes.h"
#include "destruction/LevelWallData.h"
#include "flow/FirstScene.h"
#include "flow/LevelSessionBuilder.h"
#include "platform/core/SceneManager.h"

namespace Ferrox {

void GameScenes::RegisterAll(Veltra::SceneManager& scenes, const LevelList& levels) {
    FirstScene::Register(scenes);
    LevelScenes::RegisterAll(scenes, levels);
    for (const LevelList::Level& level : levels.levels) {
        const std::string& name = level.scene;
        // Works on a copy, which relies on LevelScenes having registered this name above.
        // Registering the copy under the same name puts the extended build in place.
        Veltra::SceneDefinition definition = *scenes.Definition(name);
        definition.build = [buildWall = std::move(definition.build)](Veltra::Scene& scene, const void* data) {
            buildWall(scene, data);
            LevelSessionBuilder::AddTo(scene, *static_cast<const LevelWallData*>(data));
        };
        scenes.Register(name, std::move(definition));
    }
}

}  // namespace Ferrox
