#pragma once
// The game-wide event bus, and the holder of the two game-wide state values (the game
// state and the level-loading state) and of the last crosshair position.
//
// It has no logic of its own. Each event is a callback list: anyone subscribes through
// its ...Callback() view, and only Handle... raises it, calling the handlers subscribed
// when the raise began, at once, in subscription order. The level flow is the only
// writer of the two state values.
//
// On creation the bus registers itself in the registry with SetMode::Force, so a bus
// made with a later first scene silently takes over from the one before.
//
// Sections: state readers; level and session events; game state and loading state;
// clicks and purchases; crosshair input; skins, boosters and rewards.

#include <string>

#include "core/Callback.h"
#include "core/CallbackView.h"
#include "core/GameEnums.h"
#include "core/mediator/ISingleComponent.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Ferrox {

class GameEventSystem final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    void Awake() override;

    // --- state readers
    GameState CurrentGameState() const { return currentGameState_; }
    LevelLoadingState CurrentLevelLoadingState() const { return currentLevelLoadingState_; }
    const Veltra::Vector3& LastCrosshairPosition() const { return lastCrosshairPosition_; }

    // --- level and session events
    CallbackView<> LevelStartCallback() { return CallbackView<>(levelStartCallback_); }
    CallbackView<> LevelCompleteCallback() { return CallbackView<>(levelCompleteCallback_); }
    CallbackView<> SessionStartCallback() { return CallbackView<>(sessionStartCallback_); }
    CallbackView<> SessionCompleteCallback() { return CallbackView<>(sessionCompleteCallback_); }
    CallbackView<> LevelCompleteWithResultCallback() { return CallbackView<>(levelCompleteWithResultCallback_); }
    CallbackView<> MoveToResultCallback() { return CallbackView<>(moveToResultCallback_); }
    void HandleLevelStart() { levelStartCallback_.Raise(); }
    void HandleLevelComplete() { levelCompleteCallback_.Raise(); }
    void HandleSessionStart() { sessionStartCallback_.Raise(); }
    void HandleSessionComplete() { sessionCompleteCallback_.Raise(); }
    void HandleLevelCompleteWithResult() { levelCompleteWithResultCallback_.Raise(); }
    void HandleMoveToResult() { moveToResultCallback_.Raise(); }

    // --- game state and loading state: stored, then notified, even when unchanged
    CallbackView<GameState> ChangedGameStateCallback() { return CallbackView<GameState>(changedGameStateCallback_); }
    CallbackView<LevelLoadingState> ChangedLevelLoadingStateCallback() {
        return CallbackView<LevelLoadingState>(changedLevelLoadingStateCallback_);
    }
    void HandleChangeGameState(GameState newGameState);
    void HandleChangeLevelLoadingState(LevelLoadingState newLoadingState);

    // --- clicks and purchases
    CallbackView<ClickType> InputClickCallback() { return CallbackView<ClickType>(inputClickCallback_); }
    CallbackView<> MechaPurchaseCallback() { return CallbackView<>(mechaPurchaseCallback_); }
    CallbackView<int> WeaponUpgradeCallback() { return CallbackView<int>(weaponUpgradeCallback_); }
    CallbackView<int> WeaponUpgradeRewardedCallback() { return CallbackView<int>(weaponUpgradeRewardedCallback_); }
    void HandleClickType(ClickType clickType) { inputClickCallback_.Raise(clickType); }
    void HandleMechaPurchase() { mechaPurchaseCallback_.Raise(); }
    void HandleWeaponUpgrade(int level) { weaponUpgradeCallback_.Raise(level); }
    void HandleWeaponUpgradeRewarded(int level) { weaponUpgradeRewardedCallback_.Raise(level); }

    // --- crosshair input: the position is remembered even when nobody listens
    CallbackView<> CrosshairInputStartCallback() { return CallbackView<>(crosshairInputStartCallback_); }
    CallbackView<Veltra::Vector3> CrosshairInputUpdateCallback() {
        return CallbackView<Veltra::Vector3>(crosshairInputUpdateCallback_);
    }
    CallbackView<> CrosshairInputEndCallback() { return CallbackView<>(crosshairInputEndCallback_); }
    void HandleCrosshairInputStart() { crosshairInputStartCallback_.Raise(); }
    void HandleCrosshairInputUpdate(Veltra::Vector3 crosshairPosition);
    void HandleCrosshairInputEnd() { crosshairInputEndCallback_.Raise(); }

    // --- skins, boosters and rewards
    CallbackView<const std::string&, const std::string&> NewSkinCallback() {
        return CallbackView<const std::string&, const std::string&>(newSkinCallback_);
    }
    CallbackView<const std::string&> BoosterShownCallback() {
        return CallbackView<const std::string&>(boosterShownCallback_);
    }
    CallbackView<const std::string&> BoosterActivatedCallback() {
        return CallbackView<const std::string&>(boosterActivatedCallback_);
    }
    CallbackView<RewardedType> RewardShownCallback() { return CallbackView<RewardedType>(rewardShownCallback_); }
    CallbackView<RewardedType> RewardActivatedCallback() {
        return CallbackView<RewardedType>(rewardActivatedCallback_);
    }
    // result: "Take" when the new skin was taken, "Lose" when it was declined.
    void HandleNewSkin(const std::string& skinName, const std::string& result) {
        newSkinCallback_.Raise(skinName, result);
    }
    void HandleBoosterShown(const std::string& boosterName) { boosterShownCallback_.Raise(boosterName); }
    void HandleBoosterActivated(const std::string& boosterName) { boosterActivatedCallback_.Raise(boosterName); }
    void HandleRewardShown(RewardedType rewardedType) { rewardShownCallback_.Raise(rewardedType); }
    void HandleRewardActivated(RewardedType rewardedType) { rewardActivatedCallback_.Raise(rewardedType); }

private:
    General::Callback<> levelStartCallback_;
    General::Callback<> levelCompleteCallback_;
    General::Callback<> sessionStartCallback_;
    General::Callback<> sessionCompleteCallback_;
    General::Callback<> levelCompleteWithResultCallback_;
    General::Callback<> moveToResultCallback_;
    General::Callback<GameState> changedGameStateCallback_;
    General::Callback<LevelLoadingState> changedLevelLoadingStateCallback_;
    General::Callback<ClickType> inputClickCallback_;
    General::Callback<> mechaPurchaseCallback_;
    General::Callback<int> weaponUpgradeCallback_;
    General::Callback<int> weaponUpgradeRewardedCallback_;
    General::Callback<> crosshairInputStartCallback_;
    General::Callback<Veltra::Vector3> crosshairInputUpdateCallback_;
    General::Callback<> crosshairInputEndCallback_;
    General::Callback<const std::string&, const std::string&> newSkinCallback_;
    General::Callback<const std::string&> boosterShownCallback_;
    General::Callback<const std::string&> boosterActivatedCallback_;
    General::Callback<RewardedType> rewardShownCallback_;
    General::Callback<RewardedType> rewardActivatedCallback_;

    GameState currentGameState_ = GameState::Initialization;
    LevelLoadingState currentLevelLoadingState_ = LevelLoadingState::Prepare;
    Veltra::Vector3 lastCrosshairPosition_ = Veltra::Vector3::Zero();
};

}  // namespace Ferrox
