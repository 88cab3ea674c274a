#pragma once
// The orchestrator of one level: wires the level's members together when the level flow
// sets it up, starts, continues and resets its tries, and decides how the level ends.
//
// Life: Setup once, when the level's scene has become active. Then each try begins with
// StartGame (the first try, and every restart after ResetToStart) or ContinueLevel (after
// a loss, on the same structure) and ends in one of two ways:
//   - won: the destruction controller reports the target share (CompleteLevel). The level
//     is won at most once: it leaves the controller's list at the first report;
//   - lost: endByAmmoDelay seconds of game time after the weapons ran dry, the lose
//     routine resets the mecha, switches the holes off and reports the loss.
// The outcome goes to LevelEndCallback (the level flow listens).
//
// The lose routine belongs to the try that started it: a win during its wait stands and
// cancels it, and so does a restart, a continue or a new start, so an old try's routine
// never ends a new one. A second run-out while the routine waits changes nothing, and
// neither does the target reached once a lost try has reported its loss (cubes still
// falling): only a running try can be won.
//
// Events on the bus: LevelStartCallback once per level (last step of Setup),
// SessionStartCallback once per try, LevelCompleteCallback only on a win (before the win
// result), SessionCompleteCallback only on a loss (before the lose result).
//
// Debug keys, read every frame: C wins the level at once, L starts the lose routine.
//
// On creation it registers itself in the registry with SetMode::Force, so the level of
// each newly loaded scene replaces the one before.

#include <memory>

#include "core/Callback.h"
#include "core/GameEnums.h"
#include "core/GameEventSystem.h"
#include "core/ScopedSubscription.h"
#include "core/mediator/ISingleComponent.h"
#include "data/SerializedObservableData.h"
#include "flow/LevelObjects.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/RoutineHandle.h"

namespace Ferrox {

struct PlayerDb;

class Level final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    static constexpr int DefaultTargetDestructionPercent = 95;

    // Authored settings.
    LevelObjects levelObjects;
    int targetDestructionPercent = DefaultTargetDestructionPercent;
    // Seconds of game time between running out of ammunition and the lose result.
    float endByAmmoDelay = 2.0f;

    General::Callback<LevelResult>& LevelEndCallback() { return levelEndCallback_; }

    // progress is the level record's value; it must outlive the level.
    void Setup(SerializedObservableData<float>& currentLevelDestructionProgress);
    void StartGame();
    void ContinueLevel();
    void ResetToStart();

    bool IsSetUp() const { return setUp_; }
    bool IsLoseRoutineRunning() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CompleteLevel();
    void LoseLevel();
    Veltra::Routine LoseRoutine();
    void StopLoseRoutine();
    void SwitchHolesActivity(bool isActive);
    void LeaveDestructionController();

    General::Callback<LevelResult> levelEndCallback_;
    std::shared_ptr<PlayerDb> playerDb_;
    Veltra::Handle<GameEventSystem> eventSystem_;
    General::ScopedSubscription ammoEmpty_;
    General::ScopedSubscription wallDestroyed_;
    Veltra::RoutineHandle loseRoutine_;
    bool setUp_ = false;
    bool won_ = false;
    // From a start or a continue to the try's end.
    bool tryRunning_ = false;
};

}  // namespace Ferrox
