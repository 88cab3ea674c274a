#include "flow/LevelsController.h"

#include <utility>

#include <fmt/format.h>

#include "core/SignalSubscription.h"
#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"
#include "flow/Level.h"
#include "flow/SavePoints.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneLoadOperation.h"
#include "platform/system/Log.h"

namespace Ferrox {

using General::Mediator::MC;
using General::Mediator::SetMode;

void LevelsController::Awake() { MC::Instance().Add(this, SetMode::None); }

void LevelsController::OnDestroy() {
    LeaveCurrentLevel();
    inputClicks_.Reset();
    sceneChanges_.Reset();
}

// ---------------------------------------------------------------- set-up

void LevelsController::Setup(std::shared_ptr<LevelsDb> levelsDb) {
    levelsDb_ = std::move(levelsDb);
    GameEventSystem* bus = nullptr;
    MC::Instance().GetSingleComponent(this, bus);
    eventSystem_ = bus;
    ChangeGameState(GameState::Initialization);
    if (bus) inputClicks_ = bus->InputClickCallback().SubscribeScoped(this, &LevelsController::HandleInputClickType);
    Veltra::SceneManager& scenes = Veltra::Engine::Current().GetScenes();
    if (!sceneChanges_.Active()) {
        sceneChanges_ = General::SubscribeScoped(scenes.ActiveSceneChanged(),
                                                 [this](Veltra::Scene*, Veltra::Scene*) { SetupCurrentLevel(); });
    }
    if (levelScenesNames.empty()) {
        Veltra::Log::Error("LevelsController: the list of level scenes is empty, so there is no level to load.");
        return;
    }
    LoadPlayableLevel();
}

void LevelsController::LoadPlayableLevel() {
    Veltra::SceneManager& scenes = Veltra::Engine::Current().GetScenes();
    while (true) {
        const std::string scene = GetNextLevel();
        if (scenes.LoadScene(scene) || !SkipLevel(scene)) return;
    }
}

bool LevelsController::SkipLevel(const std::string& refusedScene) {
    if (++refusedInARow_ >= levelScenesNames.size()) {
        Veltra::Log::Error(fmt::format(
            "LevelsController: the last {} level scenes could not be loaded, \"{}\" among them; there is no level "
            "to play.",
            refusedInARow_, refusedScene));
        return false;
    }
    Veltra::Log::Error(fmt::format("LevelsController: level {} (scene \"{}\") could not be loaded; it is skipped.",
                                   levelsDb_->currentLevel + 1, refusedScene));
    levelsDb_->currentLevelPrefabIndex = LevelsDb::NoPrefabIndex;
    ++levelsDb_->currentLevel;
    return true;
}

// The preloaded scene was refused: the level after it loads in the background and comes
// in as soon as it is read, as the refused one would have.
void LevelsController::LoadTheLevelAfter(const std::string& refusedScene) {
    switchingLevel_ = false;
    if (!SkipLevel(refusedScene)) return;
    CreateNewLevelSceneAsync();
    CheckLevelActuality();
}

// ---------------------------------------------------------------- choosing the scene

std::string LevelsController::GetNextLevel() { return levelScenesNames[static_cast<std::size_t>(ChooseSceneIndex())]; }

int LevelsController::ChooseSceneIndex() {
    LevelsDb& db = *levelsDb_;
    if (db.currentLevel >= 0 && db.currentLevel < static_cast<int>(levelScenesNames.size())) {
        db.currentLevelPrefabIndex = db.currentLevel;
        return db.currentLevelPrefabIndex;
    }
    // A restart, or a relaunch in the middle of a level, returns to the same scene.
    if (NamesScene(db.currentLevelPrefabIndex)) return db.currentLevelPrefabIndex;
    return DrawRandomSceneIndex();
}

int LevelsController::DrawRandomSceneIndex() {
    LevelsDb& db = *levelsDb_;
    const int count = static_cast<int>(levelScenesNames.size());
    Veltra::Random& random = Veltra::Engine::Current().GetRandom();
    // With one name there is nothing else to draw; the loop below would never end.
    if (count == 1) {
        db.currentLevelPrefabIndex = 0;
    } else {
        do {
            db.currentLevelPrefabIndex = random.Range(0, count);
        } while (db.currentLevelPrefabIndex == db.lastLevelPrefabIndex);
    }
    db.lastLevelPrefabIndex = db.currentLevelPrefabIndex;
    return db.currentLevelPrefabIndex;
}

bool LevelsController::NamesScene(int index) const {
    return index >= 0 && index < static_cast<int>(levelScenesNames.size());
}

// ---------------------------------------------------------------- a new level scene

void LevelsController::SetupCurrentLevel() {
    Level* level = nullptr;
    if (!MC::Instance().GetSingleComponent(this, level) || !level) return;
    // A change of the active scene that brought no new level leaves the current one alone.
    if (level->IsSetUp()) return;
    refusedInARow_ = 0;
    LeaveCurrentLevel();
    switchingLevel_ = false;
    currentLevel_ = level;
    level->Setup(levelsDb_->currentLevelDestructionProgress);
    levelEnds_ = level->LevelEndCallback().SubscribeScoped(this, &LevelsController::HandleLevelEndCallback);
    ChangeGameState(GameState::MainMenu);
}

void LevelsController::LeaveCurrentLevel() {
    levelEnds_.Reset();
    currentLevel_.Reset();
}

// ---------------------------------------------------------------- preloading

void LevelsController::CreateNewLevelSceneAsync() {
    ChangeLevelLoadingState(LevelLoadingState::Prepare);
    cacheAsyncOperation_ = Veltra::Engine::Current().GetScenes().LoadSceneAsync(GetNextLevel());
    if (!cacheAsyncOperation_) return;
    cacheAsyncOperation_->SetAllowSceneActivation(false);
    StartRoutine(WaitForPreload(cacheAsyncOperation_));
}

Veltra::Routine LevelsController::WaitForPreload(std::shared_ptr<Veltra::SceneLoadOperation> operation) {
    while (!IsPreloaded(operation->Progress())) co_await Veltra::NextFrame{};
    ChangeLevelLoadingState(LevelLoadingState::Loaded);
}

void LevelsController::CheckLevelActuality() {
    if (!cacheAsyncOperation_) return;
    const std::shared_ptr<Veltra::SceneLoadOperation> operation = std::exchange(cacheAsyncOperation_, nullptr);
    // The scene manager has said why.
    if (operation->Failed()) return LoadTheLevelAfter(operation->SceneName());
    operation->SetAllowSceneActivation(true);
    switchingLevel_ = true;
    StartRoutine(WatchSwitch(operation));
}

Veltra::Routine LevelsController::WatchSwitch(std::shared_ptr<Veltra::SceneLoadOperation> operation) {
    // A plain frame wait: with g++ 12 a condition capturing the operation, as a temporary of the
    // co_await, released it once too often (found by the address sanitizer).
    while (!operation->IsDone()) co_await Veltra::NextFrame{};
    // A scene that failed to load never comes; the one after it is tried instead.
    if (operation->Failed()) LoadTheLevelAfter(operation->SceneName());
}

// ---------------------------------------------------------------- level operations

void LevelsController::StartNewLevel() {
    levelsDb_->currentLevelPrefabIndex = LevelsDb::NoPrefabIndex;
    ++levelsDb_->currentLevel;
    levelsDb_->sessionTryAmount = 0;
    CreateNewLevelSceneAsync();
}

void LevelsController::RestartCurrentLevel() {
    ++levelsDb_->sessionTryAmount;
    levelsDb_->isFirstTrySession = false;
    if (Level* level = currentLevel_.Get()) level->ResetToStart();
    CheckLevelActuality();
}

void LevelsController::ContinueLevel() {
    levelsDb_->isFirstTrySession = false;
    if (Level* level = currentLevel_.Get()) level->ContinueLevel();
}

void LevelsController::StartGame() {
    CheckLevelActuality();
    // The level on its way out is not started; the next one comes up in the main menu.
    if (switchingLevel_) return;
    ChangeLevelLoadingState(LevelLoadingState::Run);
    ChangeGameState(GameState::Game);
    if (Level* level = currentLevel_.Get()) level->StartGame();
    levelsDb_->isFirstTrySession = true;
}

// ---------------------------------------------------------------- inputs

void LevelsController::HandleInputClickType(ClickType inputClickType) {
    if (switchingLevel_ || !levelsDb_) return;
    switch (inputClickType) {
        case ClickType::GoToMainMenu:
            ChangeGameState(GameState::MainMenu);
            RestartCurrentLevel();
            break;
        case ClickType::StartLevel:
            StartGame();
            break;
        case ClickType::ContinueLevel:
            ChangeGameState(GameState::Game);
            ContinueLevel();
            break;
        case ClickType::RestartLevel:
            RestartCurrentLevel();
            StartGame();
            break;
    }
}

void LevelsController::HandleLevelEndCallback(LevelResult levelResult) {
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleLevelCompleteWithResult();
    if (levelResult == LevelResult::WinLevel) {
        ChangeGameState(GameState::WinResult);
        StartNewLevel();
    } else {
        ChangeGameState(GameState::LoseResult);
    }
    // After the flow has moved on (a win's next level counted), so a relaunch goes on from
    // the result the player has just seen, not from the level before it.
    SavePoints::SaveNow();
}

void LevelsController::ChangeGameState(GameState state) {
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleChangeGameState(state);
}

void LevelsController::ChangeLevelLoadingState(LevelLoadingState state) {
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleChangeLevelLoadingState(state);
}

}  // namespace Ferrox
