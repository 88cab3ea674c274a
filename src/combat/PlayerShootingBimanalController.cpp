#include "combat/PlayerShootingBimanalController.h"

#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/RoutineWaits.h"

namespace Ferrox::Weapons {

void PlayerShootingBimanalController::PrepareShoot() { StartRoutine(FirePair()); }

Veltra::Routine PlayerShootingBimanalController::FirePair() {
    ReleaseShoot(ArmType::LeftArm);
    // The pair starts from the frame calls, whose own frame still has its routine point
    // ahead: a single NextFrame would end there, in the same frame.
    const std::int64_t frame = Veltra::Engine::Current().GetTime().FrameCount();
    while (Veltra::Engine::Current().GetTime().FrameCount() == frame) co_await Veltra::NextFrame{};
    ReleaseShoot(ArmType::RightArm);
    InvokeShootCallback();
}

}  // namespace Ferrox::Weapons
