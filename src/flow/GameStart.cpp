#include "flow/GameStart.h"

#include "core/IBootSetup.h"

#include <fmt/format.h>

#include "core/extensions/Int32Extensions.h"
#include "core/mediator/MC.h"
#include "data/db/LocalDb.h"
#include "data/db/PlayerDb.h"
#include "flow/LevelsController.h"
#include "framework/debug/DM.h"
#include "platform/core/Engine.h"

namespace Ferrox {

// Set up through their IBootSetup key; the boot needs no more of them than the name.
class UpgradesController;
class ScreensController;
class AdController;
class AnalyticsController;
class InternetConnectionController;

using General::Mediator::MC;

void GameStart::Awake() {
    Veltra::SceneObject* parent = GetSceneObject().Parent();
    Veltra::Engine::Current().GetWorld().MarkPersistent(parent ? *parent : GetSceneObject());
}

void GameStart::Start() {
    SetupData();
    SetupListeners();
    SetupLevelFlow();
    SetupInterface();
    SetupServices();
}

void GameStart::SetupData() {
    LocalDb* localDb = nullptr;
    if (!MC::Instance().GetSingleComponent(this, localDb) || !localDb) return;
    localDb_ = localDb;
    localDb->InitData();
    RegisterMoneyButtons();
}

// Only where a debug menu is in the scenes; while it is switched off they are refused.
void GameStart::RegisterMoneyButtons() {
    General::DM* menu = General::DM::Instance();
    if (menu == nullptr) return;
    for (const int coins : {100, 1000, 10000}) {
        menu->RegisterDebugMenu(
            fmt::format("Add {} coins", coins),
            [this, coins] {
                PlayerDb* player = nullptr;
                if (MC::Instance().GetSingleComponent(this, player) && player) {
                    player->moneyAmount.SetValue(
                        General::Extensions::Int32Extensions::SaturatingAdd(player->moneyAmount.Value(), coins));
                }
            },
            "Add", Veltra::Color{0.2f, 0.55f, 0.25f, 1.0f}, "Boot");
    }
}

// The level flow loads the first level, and the level raises its start while it is set up:
// whoever reports that start must be listening before then.
void GameStart::SetupListeners() { SetupRegistered<AnalyticsController>(); }

void GameStart::SetupLevelFlow() {
    LevelsController* levels = nullptr;
    MC::Instance().GetSingleComponent(this, levels);
    // Without the database there is no record to hand over.
    if (levels && localDb_) levels->Setup(localDb_->ProjectData().levelsDb);
    SetupRegistered<UpgradesController>();
}

void GameStart::SetupInterface() { SetupRegistered<ScreensController>(); }

void GameStart::SetupServices() {
    SetupRegistered<AdController>();
    SetupRegistered<InternetConnectionController>();
}

template <typename Component>
void GameStart::SetupRegistered() {
    IBootSetup<Component>* setup = nullptr;
    if (MC::Instance().GetSingleComponent(this, setup) && setup) setup->Setup();
}

}  // namespace Ferrox
