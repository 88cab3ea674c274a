#pragma once
// The level flow: chooses which level scene to play, loads it, sets up its Level, turns the
// screens' clicks into game-state changes and level operations, and preloads the next
// level while the win screen is shown. The only writer of the game state, the
// level-loading state and the level-progress fields of LevelsDb.
//
// Which scene: the first levelScenesNames are played in order (level n plays scene n);
// after that each new level draws a scene at random, never the one drawn last. The chosen
// index is kept in currentLevelPrefabIndex, so a restart, or a relaunch in the middle of a
// level, plays the same scene. A saved index (or level number) that names no scene of the
// list counts as not chosen; a list of one name plays it every time.
//
// After a win the next scene loads in the background with its activation held back; its
// loading state becomes Loaded once the load passes 0.8. The next StartLevel, RestartLevel
// or GoToMainMenu click lets it in (ContinueLevel never does), and the switch happens in a
// later frame. Clicks that arrive between letting it in and the new level's set-up are
// ignored: the old level is on its way out.
//
// A level scene that will not load (its level file refused, with the reason already
// logged) is skipped, with an error line naming it: the level number moves past it and the
// level after it loads instead, at boot as after a win, so the player is never left on a
// level that cannot come. When every scene of the list has been refused in a row there is
// nothing left to try: an error says so and no level loads (the bot then gives up with exit
// code 1).
//
// Registers itself in the registry (SetMode::None) on creation.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "core/GameEventSystem.h"
#include "core/ScopedSubscription.h"
#include "core/mediator/ISingleComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Veltra {
class Scene;
class SceneLoadOperation;
}  // namespace Veltra

namespace Ferrox {

class Level;
struct LevelsDb;

class LevelsController final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    // The load progress a preload must pass to count as loaded.
    static constexpr float LoadedProgress = 0.8f;

    // Authored setting: the level scenes, in the order the first levels are played.
    std::vector<std::string> levelScenesNames;

    // Whether a preload with this progress counts as loaded.
    static bool IsPreloaded(float progress) { return progress > LoadedProgress; }

    // Called once by the boot sequence with the loaded record.
    void Setup(std::shared_ptr<LevelsDb> levelsDb);

    Level* CurrentLevel() const { return currentLevel_.Get(); }
    bool HasPendingPreload() const { return cacheAsyncOperation_ != nullptr; }
    // True from letting a preloaded scene in until its level is set up.
    bool IsSwitchingLevel() const { return switchingLevel_; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::string GetNextLevel();
    int ChooseSceneIndex();
    int DrawRandomSceneIndex();
    bool NamesScene(int index) const;
    void SetupCurrentLevel();
    void CreateNewLevelSceneAsync();
    Veltra::Routine WaitForPreload(std::shared_ptr<Veltra::SceneLoadOperation> operation);
    void CheckLevelActuality();
    Veltra::Routine WatchSwitch(std::shared_ptr<Veltra::SceneLoadOperation> operation);
    void LoadPlayableLevel();
    void LoadTheLevelAfter(const std::string& refusedScene);
    // False, with the error, once every scene of the list has been refused in a row.
    bool SkipLevel(const std::string& refusedScene);

    void StartNewLevel();
    void RestartCurrentLevel();
    void ContinueLevel();
    void StartGame();

    void HandleInputClickType(ClickType inputClickType);
    void HandleLevelEndCallback(LevelResult levelResult);
    void ChangeGameState(GameState state);
    void ChangeLevelLoadingState(LevelLoadingState state);
    void LeaveCurrentLevel();

    std::shared_ptr<Veltra::SceneLoadOperation> cacheAsyncOperation_;
    Veltra::Handle<Level> currentLevel_;
    std::shared_ptr<LevelsDb> levelsDb_;
    Veltra::Handle<GameEventSystem> eventSystem_;
    General::ScopedSubscription inputClicks_;
    // To the scene manager, which outlasts the controller; made once.
    General::ScopedSubscription sceneChanges_;
    General::ScopedSubscription levelEnds_;
    bool switchingLevel_ = false;
    std::size_t refusedInARow_ = 0;
};

}  // namespace Ferrox
