#include "app/ScreensView.h"

#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"
#include "data/db/PlayerDb.h"
#include "destruction/DestructionController.h"
#include "flow/LevelsController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace Ferrox {

namespace ScreensViewParts {

using General::Mediator::MC;

// Waits for the level's main menu, then brings the chosen screen up once.
class ScreenPicker final : public Veltra::Component {
public:
    GameState target = GameState::MainMenu;
    std::optional<float> progress;

    void Update() override {
        if (done_) return;
        GameEventSystem* bus = nullptr;
        LevelsController* levels = nullptr;
        if (!MC::Instance().GetSingleComponent(this, bus, false) || !bus) return;
        if (!MC::Instance().GetSingleComponent(this, levels, false) || !levels || !levels->CurrentLevel()) return;
        if (!started_) return Open(*bus);
        // A result screen comes after a few frames of play, as the level flow's would.
        if (++framesInGame_ < FramesInGame) return;
        done_ = true;
        // A level is never ended untouched: the first touch has put the tutorial's hint away.
        bus->HandleCrosshairInputStart();
        bus->HandleCrosshairInputEnd();
        ShowProgress();
        bus->HandleChangeGameState(target);
    }

private:
    static constexpr int FramesInGame = 10;

    void Open(GameEventSystem& bus) {
        if (bus.CurrentGameState() != GameState::MainMenu) return;
        started_ = true;
        std::shared_ptr<PlayerDb> player;
        if (MC::Instance().GetSingleComponent(this, player, false) && player) {
            player->moneyAmount.SetValue(ScreensView::ShownMoney);
            player->currentLevelEarnings = ScreensView::ShownEarnings;
        }
        done_ = target == GameState::MainMenu;
        if (!done_) bus.HandleClickType(ClickType::StartLevel);
        done_ = done_ || target == GameState::Game;
        if (done_) ShowProgress();
    }

    // Where the destruction controller would have left it: the caller's, or the target after
    // a win and short of it after a loss (87 % of the target amount).
    void ShowProgress() {
        LevelsDb* levels = nullptr;
        if (!MC::Instance().GetSingleComponent(this, levels, false) || !levels) return;
        DestructionController* destruction = nullptr;
        const float targetShare = MC::Instance().GetSingleComponent(this, destruction, false) && destruction
                                      ? destruction->TargetDestructionPercent()
                                      : 0.95f;
        float shown = 0.0f;
        if (target == GameState::WinResult) shown = targetShare;
        if (target == GameState::LoseResult) shown = ScreensView::ShownLossProgress;
        if (progress) shown = *progress;
        if (shown > 0.0f) levels->currentLevelDestructionProgress.SetValue(shown);
    }

    bool started_ = false;
    bool done_ = false;
    int framesInGame_ = 0;
};

GameState StateOf(std::string_view screen) {
    if (screen == "game") return GameState::Game;
    if (screen == "win") return GameState::WinResult;
    if (screen == "lose") return GameState::LoseResult;
    return GameState::MainMenu;
}

}  // namespace ScreensViewParts

bool ScreensView::IsScreenName(std::string_view screen) {
    return screen == "main" || screen == "game" || screen == "win" || screen == "lose";
}

bool ScreensView::Start(Veltra::Engine& engine, std::string_view screen, std::optional<float> progress) {
    GameBoot::AssumeOnline(engine);
    if (!GameBoot::Start(engine)) return false;
    // Kept across the level loads, as the game's own components are.
    Veltra::SceneObject& picker = engine.GetWorld().CreateObject("ScreenPicker");
    engine.GetWorld().MarkPersistent(picker);
    auto& chooser = picker.AddComponent<ScreensViewParts::ScreenPicker>();
    chooser.target = ScreensViewParts::StateOf(screen);
    chooser.progress = progress;
    return true;
}

}  // namespace Ferrox
