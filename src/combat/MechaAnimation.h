#pragma once
// The animator controller every mecha shares; a model's override replaces some of its
// states by name (their clips, lengths, transitions), never the parameters.
//
//   "Idle"   (clip "idle")         ⇄ "Ready" on IsIdle
//   "Ready"  (clip "ready")        → "Brace" while IsShooting
//   "Brace"  (clip "brace")        → "Ready" once IsShooting is off
//   "Brace"/"Ready" on Shoot       → "RecoilLeft" (ShootIndex 0) or "RecoilRight" (1)
//   "RecoilLeft"/"RecoilRight"     → "Brace" after one pass (a new Shoot restarts it)
//
// Parameters: the trigger "Shoot", the integer "ShootIndex" (the arm that fired), the bools
// "IsShooting" and "IsIdle" (on at the start: a placed mecha idles until it is activated).

#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace Ferrox::Weapons {

class MechaAnimation {
public:
    MechaAnimation() = delete;

    static constexpr std::string_view Shoot = "Shoot";
    static constexpr std::string_view ShootIndex = "ShootIndex";
    static constexpr std::string_view IsShooting = "IsShooting";
    static constexpr std::string_view IsIdle = "IsIdle";

    static const Veltra::AnimatorController& Controller();
};

}  // namespace Ferrox::Weapons
