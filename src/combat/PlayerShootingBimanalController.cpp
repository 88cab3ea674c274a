#include "combat/PlayerShootingBimanalController.h"

#include "platform/core/Engine.h"

namespace Ferrox::Weapons {

void PlayerShootingBimanalController::Update() {
    if (pendingFrame_ != NoPair && Veltra::Engine::Current().GetTime().FrameCount() > pendingFrame_) {
        pendingFrame_ = NoPair;
        ReleaseShoot(ArmType::RightArm);
        InvokeShootCallback();
    }
    PlayerShootingController::Update();
}

void PlayerShootingBimanalController::PrepareShoot() {
    // A pair still half out goes out whole first (an interval shorter than a frame).
    if (pendingFrame_ != NoPair) return;
    ReleaseShoot(ArmType::LeftArm);
    pendingFrame_ = Veltra::Engine::Current().GetTime().FrameCount();
}

}  // namespace Ferrox::Weapons
