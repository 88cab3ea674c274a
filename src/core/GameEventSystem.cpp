/*
 * Stores each new state value or crosshair position before raising its event, so a handler that
 * reads the bus gets the value it was passed, unless an earlier handler has changed it again in
 * the meantime.
 */
#include "core/GameEventSystem.h"

#include "core/mediator/MC.h"

namespace Ferrox {

void GameEventSystem::Awake() { General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::Force); }

void GameEventSystem::HandleChangeGameState(GameState newGameState) {
    currentGameState_ = newGameState;
    changedGameStateCallback_.Raise(newGameState);
}

void GameEventSystem::HandleChangeLevelLoadingState(LevelLoadingState newLoadingState) {
    currentLevelLoadingState_ = newLoadingState;
    changedLevelLoadingStateCallback_.Raise(newLoadingState);
}

void GameEventSystem::HandleCrosshairInputUpdate(Veltra::Vector3 crosshairPosition) {
    lastCrosshairPosition_ = crosshairPosition;
    crosshairInputUpdateCallback_.Raise(crosshairPosition);
}

}  // namespace Ferrox
