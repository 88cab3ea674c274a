#include "destruction/LevelScenes.h"

#include <optional>
#include <string>

#include "destruction/LevelStage.h"
#include "destruction/LevelWall.h"
#include "destruction/LevelWallData.h"
#include "platform/core/SceneManager.h"
#include "platform/system/Resources.h"

namespace Ferrox {

void LevelScenes::RegisterAll(Veltra::SceneManager& scenes, const LevelList& list) {
    for (const LevelList::Level& level : list.levels) {
        scenes.Register<LevelWallData>(
            level.scene, Veltra::Resources::PathOf(level.file, Veltra::Resources::DefaultExtension),
            [](const std::string& text, std::string& error) { return LevelWallData::Decode(text, error); },
            [](Veltra::Scene& scene, const LevelWallData& data) {
                LevelStage::Build(scene, LevelWall::Build(scene, data));
            });
    }
}

}  // namespace Ferrox
