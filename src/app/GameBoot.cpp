#include "app/GameBoot.h"

#include "core/FirstScene.h"
#include "core/GameScenes.h"
#include "core/GameTemplates.h"
#include "platform/core/Engine.h"

namespace Ferrox {

bool GameBoot::Start(Veltra::Engine& engine) {
    // Before anything takes an object from the pool, which builds its pools from them.
    GameTemplates::Register(engine.GetTemplates());
    GameScenes::RegisterAll(engine.GetScenes());
    return engine.GetScenes().LoadScene(FirstScene::SceneName) != nullptr;
}

}  // namespace Ferrox
