#include "destruction/LevelScenes.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "destruction/LevelStage.h"
#include "destruction/LevelWall.h"
#include "destruction/LevelWallData.h"
#include "platform/core/SceneManager.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace Ferrox {

namespace {

// Decodes one level (the scene loader names the file in a refusal); a level that is played
// again is decoded again, but its picture is worth one warning per run, not one per try.
auto LevelDecoder(const std::string& file) {
    const std::string fileName = file + Veltra::Resources::DefaultExtension;
    auto warned = std::make_shared<std::atomic<bool>>(false);
    return [fileName, warned](const std::string& text, std::string& error) {
        std::optional<LevelWallData> data = LevelWallData::Decode(text, error);
        if (!data) return data;
        if (const std::string warning = LevelWallData::SemiTransparentWarning(fileName, *data);
            !warning.empty() && !warned->exchange(true))
            Veltra::Log::Warning(warning);
        return data;
    };
}

}  // namespace

void LevelScenes::RegisterAll(Veltra::SceneManager& scenes, const LevelList& list) {
    for (const LevelList::Level& level : list.levels) {
        scenes.Register<LevelWallData>(
            level.scene, Veltra::Resources::PathOf(level.file, Veltra::Resources::DefaultExtension),
            LevelDecoder(level.file),
            [](Veltra::Scene& scene, const LevelWallData& data) {
                LevelStage::Build(scene, LevelWall::Build(scene, data));
            });
    }
}

}  // namespace Ferrox
