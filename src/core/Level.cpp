/*
 * Runs one level from set-up to a win or a delayed loss. Setup subscribes CompleteLevel to the
 * destruction controller, so a destroyed wall wins at once, while LoseLevel starts a routine that
 * waits before it reports. Both outcomes leave through levelEndCallback_, after the bus has been
 * told. Starting, continuing, resetting or winning cancels a loss that is still waiting.
 */
#include "core/Level.h"

#include "core/Tutorial.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "destruction/CubeViewPoint.h"
#include "destruction/DestructionController.h"
#include "platform/core/Engine.h"

namespace Ferrox {

using General::Mediator::MC;
using General::Mediator::SetMode;

void Level::Awake() { MC::Instance().Add(this, SetMode::Force); }

void Level::OnDestroy() { LeaveDestructionController(); }

void Level::Setup(SerializedObservableData<float>& currentLevelDestructionProgress) {
    GameEventSystem* bus = nullptr;
    MC::Instance().GetSingleComponent(this, bus);
    eventSystem_ = bus;
    MC::Instance().GetSingleComponent(this, playerDb_);
    // Progress is zeroed before the controller receives it, so a new level does not begin with the
    // previous level's value.
    currentLevelDestructionProgress.SetValue(0.0f);
    if (DestructionController* destruction = levelObjects.destructionController.Get()) {
        destruction->Setup(targetDestructionPercent, currentLevelDestructionProgress);
        destruction->ResetCubesTransformToRandomDefault();
        destruction->DestructedCallback().Subscribe(this, &Level::CompleteLevel);
        subscribedToDestruction_ = true;
    }
    if (CubeViewPoint* viewPoint = levelObjects.cubeViewPoint.Get()) {
        if (DestructionController* destruction = levelObjects.destructionController.Get()) {
            viewPoint->Setup(*destruction);
        }
    }
    setUp_ = true;
    // Raised last, so handlers of the level start find the wall and view point already set up.
    if (bus) bus->HandleLevelStart();
}

void Level::StartGame() {
    // A loss still waiting from before would otherwise end the session that starts here.
    StopLoseRoutine();
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleSessionStart();
    SwitchHolesActivity(true);
    if (Tutorial* tutorial = levelObjects.tutorial.Get()) tutorial->Setup();
}

void Level::ContinueLevel() {
    StopLoseRoutine();
    SwitchHolesActivity(true);
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleSessionStart();
}

void Level::ResetToStart() {
    StopLoseRoutine();
    if (DestructionController* destruction = levelObjects.destructionController.Get()) {
        destruction->ResetCubesTransformToRandomDefault();
    }
    if (CubeViewPoint* viewPoint = levelObjects.cubeViewPoint.Get()) viewPoint->ResetData();
    if (playerDb_) playerDb_->currentLevelEarnings = 0;
}

void Level::CompleteLevel() {
    if (won_) return;
    // Set before anything is raised, so a handler that leads back here returns at once and the win
    // is reported once.
    won_ = true;
    // The win stands, whatever the lose routine was waiting for.
    StopLoseRoutine();
    SwitchHolesActivity(false);
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleLevelComplete();
    LeaveDestructionController();
    levelEndCallback_.Raise(LevelResult::WinLevel);
}

void Level::LoseLevel() {
    // A repeated call does not restart the wait: with a delay of 2 seconds, calls at 0 and 1
    // seconds give one loss, at 2.
    if (IsLoseRoutineRunning()) return;
    loseRoutine_ = StartRoutine(LoseRoutine());
}

Veltra::Routine Level::LoseRoutine() {
    co_await Veltra::WaitForSeconds{endByAmmoDelay};
    SwitchHolesActivity(false);
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleSessionComplete();
    levelEndCallback_.Raise(LevelResult::LoseLevel);
}

bool Level::IsLoseRoutineRunning() const {
    // The routine does not clear loseRoutine_ when it finishes, so a valid handle alone does not
    // prove that it still runs.
    return loseRoutine_.IsValid() && Veltra::Engine::Current().GetRoutines().IsRunning(loseRoutine_);
}

void Level::StopLoseRoutine() {
    if (loseRoutine_.IsValid()) StopRoutine(loseRoutine_);
    loseRoutine_ = {};
}

void Level::SwitchHolesActivity(bool /*isActive*/) {}

void Level::LeaveDestructionController() {
    // Both a win and OnDestroy come here; the flag lets only the first of them unsubscribe.
    if (!subscribedToDestruction_) return;
    subscribedToDestruction_ = false;
    if (DestructionController* destruction = levelObjects.destructionController.Get()) {
        destruction->DestructedCallback().Unsubscribe(this, &Level::CompleteLevel);
    }
}

void Level::Update() {
    const Veltra::Input& input = Veltra::Engine::Current().GetInput();
    if (input.GetKeyDown(Veltra::Key::C)) CompleteLevel();
    if (input.GetKeyDown(Veltra::Key::L)) LoseLevel();
}

}  // namespace Ferrox
