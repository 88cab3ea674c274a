#include "app/GameBoot.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/db/ProjectData.h"
#include "destruction/LevelList.h"
#include "flow/FirstScene.h"
#include "flow/GameReadiness.h"
#include "flow/GameScenes.h"
#include "flow/GameTemplates.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/analytics/CorvaneStandIn.h"
#include "platform/core/Engine.h"
#include "platform/network/PingOutcome.h"
#include "platform/network/PingStandIn.h"
#include "platform/notifications/LocalNotificationsStandIn.h"
#include "platform/system/Log.h"
#include "platform/system/Settings.h"
#include "platform/system/Storage.h"
#include "ui/ScreensController.h"

namespace Ferrox {

bool GameBoot::Start(Veltra::Engine& engine) {
    // A run killed in the middle of a save leaves its temporary file; nothing else would
    // ever remove it.
    Veltra::Storage::RemoveLeftOverTemporaryFiles(
        engine.GetApplication().DataPath(),
        {ProjectData::FileName, Veltra::Engine::SettingsFileName, Veltra::LocalNotificationsStandIn::FileName});
    // Before anything takes an object from the pool, which builds its pools from them.
    GameTemplates::Register(engine.GetTemplates());
    std::string error;
    const std::optional<LevelList> levels = LevelList::Load(error);
    if (!levels) {
        Veltra::Log::Error(error);
        return false;
    }
    GameScenes::RegisterAll(engine.GetScenes(), *levels);
    if (engine.GetScenes().LoadScene(FirstScene::SceneName) == nullptr) return false;
    const ObjectPool::ObjectPooler* pooler = engine.GetWorld().FindObjectOfType<ObjectPool::ObjectPooler>();
    const ScreensController* screens = engine.GetWorld().FindObjectOfType<ScreensController>();
    const std::string problem = GameReadiness::Problem(
        engine.GetTemplates(), pooler ? pooler->pooledObjectsInfo : ObjectPool::PooledObjectsInfo{},
        screens ? screens->screensConfig : ScreensConfig{});
    if (problem.empty()) return true;
    Veltra::Log::Error(fmt::format("Game: {}; no level can be played.", problem));
    return false;
}

void GameBoot::AssumeOnline(Veltra::Engine& engine) {
    if (engine.GetSettings().HasKey(Veltra::PingOutcome::KindKey)) return;
    engine.SetPing(std::make_unique<Veltra::PingStandIn>(engine.GetTime(), [](std::string_view) {
        Veltra::PingOutcome outcome;
        outcome.kind = Veltra::PingOutcome::Kind::Reachable;
        return outcome;
    }));
}

void GameBoot::WaitForBackgroundWork(Veltra::Engine& engine) {
    engine.GetScenes().WaitForReads();
    // The check's completion posts to the main thread's queue from its worker: joined here,
    // the post is queued before the frame that drains it, not one or two frames later.
    if (auto* analytics = dynamic_cast<Veltra::CorvaneStandIn*>(&engine.GetCorvane())) analytics->WaitForCheck();
}

}  // namespace Ferrox
