#pragma once
// The two-armed shooting controller: each firing is a pair, the left arm at once and the
// right one in the next frame, and ShootCallback is raised once, after the second. A mecha
// destroyed or switched off between the two halves fires neither the second shot nor the
// callback.
//
// The second half waits in a field, not in a timed routine: a routine per pair would cost
// a heap allocation at every firing of the fastest weapon.

#include <cstdint>

#include "combat/PlayerShootingController.h"

namespace Ferrox::Weapons {

class PlayerShootingBimanalController final : public PlayerShootingController {
public:
    void Update() override;
    void OnDisable() override { pendingFrame_ = NoPair; }
    // The left arm opens each pair; the right one follows while a pair is half out.
    ArmType NextShootingArm() const override { return pendingFrame_ == NoPair ? ArmType::LeftArm : ArmType::RightArm; }

protected:
    void PrepareShoot() override;

private:
    static constexpr std::int64_t NoPair = -1;

    // The frame the pair's left shot went in, or NoPair.
    std::int64_t pendingFrame_ = NoPair;
};

}  // namespace Ferrox::Weapons
