#include "app/GameBoot.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "destruction/LevelList.h"
#include "flow/FirstScene.h"
#include "flow/GameScenes.h"
#include "flow/GameTemplates.h"
#include "platform/core/Engine.h"
#include "platform/network/PingOutcome.h"
#include "platform/network/PingStandIn.h"
#include "platform/system/Log.h"
#include "platform/system/Settings.h"

namespace Ferrox {

bool GameBoot::Start(Veltra::Engine& engine) {
    // Before anything takes an object from the pool, which builds its pools from them.
    GameTemplates::Register(engine.GetTemplates());
    std::string error;
    const std::optional<LevelList> levels = LevelList::Load(error);
    if (!levels) {
        Veltra::Log::Error(error);
        return false;
    }
    GameScenes::RegisterAll(engine.GetScenes(), *levels);
    return engine.GetScenes().LoadScene(FirstScene::SceneName) != nullptr;
}

void GameBoot::AssumeOnline(Veltra::Engine& engine) {
    if (engine.GetSettings().HasKey(Veltra::PingOutcome::KindKey)) return;
    engine.SetPing(std::make_unique<Veltra::PingStandIn>(engine.GetTime(), [](std::string_view) {
        Veltra::PingOutcome outcome;
        outcome.kind = Veltra::PingOutcome::Kind::Reachable;
        return outcome;
    }));
}

}  // namespace Ferrox
