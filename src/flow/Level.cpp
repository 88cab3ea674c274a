/*
 * Runs one level's tries and turns two signals into its result: the destruction controller's
 * report leads to CompleteLevel at once, the session's empty-ammunition report to LoseLevel and
 * its delayed routine. Setup has to come first, because it fills the bus handle and makes both
 * subscriptions. StartGame and ContinueLevel then open a try by raising tryRunning_, which the win
 * or the lose routine lowers again. Level members are reached through handles checked at each use,
 * so an absent one only drops its own step.
 */
#include "flow/Level.h"

#include "combat/CameraShake.h"
#include "combat/CrosshairController.h"
#include "combat/PlayerLoader.h"
#include "combat/SessionManager.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "destruction/CubeHoleManager.h"
#include "destruction/CubeViewPoint.h"
#include "destruction/DestructionController.h"
#include "flow/PlaySettings.h"
#include "flow/Tutorial.h"
#include "platform/core/Engine.h"
#include "progression/LevelRewardController.h"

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
    currentLevelDestructionProgress.SetValue(0.0f);
    // A new level's result screens start with no offer shown before.
    MC::Instance().Add(std::make_shared<LevelRewardController>(), SetMode::Force);
    Weapons::PlayerLoader* loader = levelObjects.playerLoader.Get();
    if (Weapons::SessionManager* session = levelObjects.sessionManager.Get()) {
        if (loader) session->Setup(*loader);
        ammoEmpty_ = session->AmmoEmptyCallback().SubscribeScoped(this, &Level::LoseLevel);
    }
    const PlaySettings chosen = PlaySettings::Read(Veltra::Engine::Current().GetSettings());
    // The subscription is made after the controller's own set-up and reset, so nothing reported
    // during those steps reaches CompleteLevel.
    if (DestructionController* destruction = levelObjects.destructionController.Get()) {
        destruction->Setup(targetDestructionPercent, currentLevelDestructionProgress);
        destruction->SetCollapse(chosen.collapse);
        destruction->ResetCubesTransformToRandomDefault();
        wallDestroyed_ = destruction->DestructedCallback().SubscribeScoped(this, &Level::CompleteLevel);
    }
    Weapons::CameraShake* shake = nullptr;
    if (MC::Instance().GetSingleComponent(this, shake, false) && shake) shake->SetOn(chosen.cameraShake);
    if (CubeHoleManager* holes = levelObjects.cubeHoleManager.Get()) holes->Setup();
    if (Weapons::CrosshairController* crosshair = levelObjects.crosshairController.Get()) {
        if (loader) crosshair->Setup(loader->PlayerSpawnPoint());
    }
    if (CubeViewPoint* viewPoint = levelObjects.cubeViewPoint.Get()) {
        if (DestructionController* destruction = levelObjects.destructionController.Get()) {
            viewPoint->Setup(*destruction);
        }
    }
    // Set before the bus is told, so a listener asking IsSetUp gets true, and LevelsController
    // does not set the same level up twice.
    setUp_ = true;
    if (bus) bus->HandleLevelStart();
}

void Level::StartGame() {
    // Without this, ammunition gone at 0 s and a restart at 1.5 s would end the new try 0.5 s in,
    // with the default delay of 2 s.
    StopLoseRoutine();
    tryRunning_ = true;
    if (Weapons::SessionManager* session = levelObjects.sessionManager.Get()) session->StartSession();
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleSessionStart();
    SwitchHolesActivity(true);
    if (Tutorial* tutorial = levelObjects.tutorial.Get()) tutorial->Setup();
}

// Differs from StartGame in leaving the tutorial alone; the structure and the earnings of the lost
// try also stay, since only ResetToStart touches them.
void Level::ContinueLevel() {
    StopLoseRoutine();
    tryRunning_ = true;
    if (Weapons::SessionManager* session = levelObjects.sessionManager.Get()) session->StartSession();
    SwitchHolesActivity(true);
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleSessionStart();
}

// Puts the level back without opening a try; StartGame has to follow. The earnings go to zero
// here, so a restarted try does not begin with the last one's money.
void Level::ResetToStart() {
    StopLoseRoutine();
    if (DestructionController* destruction = levelObjects.destructionController.Get()) {
        destruction->ResetCubesTransformToRandomDefault();
    }
    if (CubeHoleManager* holes = levelObjects.cubeHoleManager.Get()) holes->Reset();
    if (CubeViewPoint* viewPoint = levelObjects.cubeViewPoint.Get()) viewPoint->ResetData();
    if (Weapons::CrosshairController* crosshair = levelObjects.crosshairController.Get()) crosshair->ResetPosition();
    if (playerDb_) playerDb_->currentLevelEarnings = 0;
}

void Level::CompleteLevel() {
    // Cubes still falling after a lost try's result do not turn the loss into a win.
    if (won_ || !tryRunning_) return;
    // Both flags change before any other object is called, so a second report arriving during
    // those calls stops at the check above.
    won_ = true;
    tryRunning_ = false;
    // The win stands, whatever the lose routine was waiting for.
    StopLoseRoutine();
    if (Weapons::SessionManager* session = levelObjects.sessionManager.Get()) session->CompleteSession();
    SwitchHolesActivity(false);
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleLevelComplete();
    LeaveDestructionController();
    // Raised last: LevelsController answers a win by counting the next level, starting its load
    // and saving, so the session and the holes must be wound down by then.
    levelEndCallback_.Raise(LevelResult::WinLevel);
}

void Level::LoseLevel() {
    if (IsLoseRoutineRunning()) return;
    loseRoutine_ = StartRoutine(LoseRoutine());
}

Veltra::Routine Level::LoseRoutine() {
    // tryRunning_ stays true through the wait, which is what lets a wall that reaches its target
    // in these seconds still win. Members are looked up after it, as they may be gone by then.
    co_await Veltra::WaitForSeconds{endByAmmoDelay};
    if (Weapons::PlayerLoader* loader = levelObjects.playerLoader.Get()) loader->ResetCurrentPlayer();
    tryRunning_ = false;
    SwitchHolesActivity(false);
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleSessionComplete();
    levelEndCallback_.Raise(LevelResult::LoseLevel);
}

bool Level::IsLoseRoutineRunning() const {
    // The routine does not clear its handle when it ends, so a valid handle alone does not mean it
    // is still waiting; the scheduler has to be asked too.
    return loseRoutine_.IsValid() && Veltra::Engine::Current().GetRoutines().IsRunning(loseRoutine_);
}

void Level::StopLoseRoutine() {
    if (loseRoutine_.IsValid()) StopRoutine(loseRoutine_);
    loseRoutine_ = {};
}

// The holes pay only while a try runs.
void Level::SwitchHolesActivity(bool isActive) {
    if (CubeHoleManager* holes = levelObjects.cubeHoleManager.Get()) holes->SwitchHolesActivity(isActive);
}

void Level::LeaveDestructionController() { wallDestroyed_.Reset(); }

void Level::Update() {
    const Veltra::Input& input = Veltra::Engine::Current().GetInput();
    // The keys pass through the same checks as the real signals: C does nothing outside a running
    // try, and L does nothing while the lose routine waits.
    if (input.GetKeyDown(Veltra::Key::C)) CompleteLevel();
    if (input.GetKeyDown(Veltra::Key::L)) LoseLevel();
}

}  // namespace Ferrox
