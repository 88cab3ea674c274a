#include "app/UpgradePanelView.h"

#include <memory>

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "data/db/UpgradeDb.h"
#include "platform/core/Engine.h"
#include "platform/core/RoutineWaits.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "progression/UpgradeTemplates.h"
#include "progression/UpgradeViewController.h"
#include "progression/UpgradesController.h"
#include "widgets/FitToParent.h"

namespace Ferrox {
namespace {

using General::Mediator::MC;
using General::Mediator::SetMode;

// Keeps the view's records alive as long as its scene, and sets the panel up once every
// component of the scene has registered itself, as the boot does.
class UpgradePanelRecords final : public Veltra::Component {
public:
    std::shared_ptr<PlayerDb> playerDb = std::make_shared<PlayerDb>();
    std::shared_ptr<UpgradeDb> upgradeDb = std::make_shared<UpgradeDb>();
    Veltra::Handle<UpgradesController> upgrades;
    Veltra::Handle<UpgradeViewController> panel;

    // The purchase scene buys the rocket, then holds the game's time part way into the
    // card's confirmation, so a screenshot taken any time after shows it.
    bool buyRocket = false;

    void Start() override {
        if (UpgradesController* controller = upgrades.Get()) controller->Setup();
        if (UpgradeViewController* view = panel.Get()) view->Setup();
        if (buyRocket) StartRoutine(BuyRocket());
    }

private:
    static constexpr float BuyAfterSeconds = 0.3f;
    static constexpr float HoldAfterSeconds = 0.2f;

    Veltra::Routine BuyRocket() {
        co_await Veltra::WaitForSeconds{BuyAfterSeconds};
        UpgradeViewController* view = panel.Get();
        if (!view || view->Buttons().empty()) co_return;
        if (UpgradeButton* rocket = view->Buttons().back().first.Get())
            if (Veltra::Button* control = rocket->button.Get()) control->Click().Notify();
        co_await Veltra::WaitForSeconds{HoldAfterSeconds};
        Veltra::Engine::Current().GetTime().SetTimeScale(0.0f);
    }
};

void BuildUpgradePanelView(Veltra::Scene& scene, bool buyRocket) {
    auto& records = scene.CreateObject("Records").AddComponent<UpgradePanelRecords>();
    records.buyRocket = buyRocket;
    records.playerDb->moneyAmount.SetValue(120);
    records.upgradeDb->allUpgrades.Set(MechaType::Small,
                                       {{WeaponType::Minigun, 4}, {WeaponType::Cannon, 1}, {WeaponType::Rocket, 0}});
    MC::Instance().Add(records.playerDb, SetMode::Force);
    MC::Instance().Add(records.upgradeDb, SetMode::Force);
    scene.CreateObject("GameEventSystem").AddComponent<GameEventSystem>();
    auto& upgrades = scene.CreateObject("UpgradesController").AddComponent<UpgradesController>();
    upgrades.upgradesConfig = Mecha::UpgradesConfig::Load();
    records.upgrades = upgrades;

    Veltra::SceneObject& canvasObject = scene.CreateObject("PanelCanvas");
    Veltra::Canvas& canvas = canvasObject.AddComponent<Veltra::Canvas>();
    canvas.SetReferenceResolution({1280.0f, 720.0f});
    canvas.SetMatchWidthOrHeight(0.5f);
    Veltra::SceneObject* panel =
        Veltra::Engine::Current().GetTemplates().Instantiate(UpgradeTemplates::UpgradePanel, &canvasObject);
    if (!panel) return;
    // As on the main menu: a phone held upright is narrower than the row.
    panel->AddComponent<FitToParent>();
    records.panel = panel->GetComponent<UpgradeViewController>();
}

}  // namespace

void UpgradePanelView::Register(Veltra::SceneManager& scenes) {
    scenes.Register(SceneName, [](Veltra::Scene& scene) { BuildUpgradePanelView(scene, false); });
    scenes.Register(PurchaseSceneName, [](Veltra::Scene& scene) { BuildUpgradePanelView(scene, true); });
}

}  // namespace Ferrox
