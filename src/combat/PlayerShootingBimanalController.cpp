#include "combat/PlayerShootingBimanalController.h"

#include "platform/core/RoutineWaits.h"

namespace Ferrox::Weapons {

void PlayerShootingBimanalController::PrepareShoot() { StartRoutine(FirePair()); }

Veltra::Routine PlayerShootingBimanalController::FirePair() {
    ReleaseShoot(ArmType::LeftArm);
    co_await Veltra::NextFrame{};
    ReleaseShoot(ArmType::RightArm);
    InvokeShootCallback();
}

}  // namespace Ferrox::Weapons
