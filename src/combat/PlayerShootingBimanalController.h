#pragma once
// The two-armed shooting controller: each firing is a pair, the left arm at once and the
// right one a frame later, and ShootCallback is raised once, after the second. A mecha
// destroyed between the two halves fires neither the second shot nor the callback (the
// pair's routine ends with it).

#include "combat/PlayerShootingController.h"
#include "platform/core/Routine.h"

namespace Ferrox::Weapons {

class PlayerShootingBimanalController final : public PlayerShootingController {
protected:
    void PrepareShoot() override;

private:
    Veltra::Routine FirePair();
};

}  // namespace Ferrox::Weapons
