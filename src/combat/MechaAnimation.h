#pragma once
// The mechas' animation controller: the parameters a mecha's animation component sets and
// the states they drive, which the poser (MechaPoser) turns into movement.
//
//   Idle  ⇄ Ready ⇄ Braced      "IsIdle" and "IsShooting" choose among the three stances:
//     ↘      ↓      ↙           the idle sway, standing ready, the braced firing stance.
//      ShootLeft / ShootRight   "Shoot" enters the one that "ShootIndex" names (0 left, 1
//                               right) from any state, itself included, so each shot kicks
//                               its arm anew; after one pass it goes back to the stance the
//                               bools ask for.
//
// Every model plays the same states; its override gives them its own timing (a large body
// sways slower, a cannon's kick lasts longer than a minigun's).

#include <string_view>

#include "core/GameEnums.h"
#include "platform/animation/AnimatorController.h"

namespace Ferrox::Weapons {

class MechaAnimation {
public:
    MechaAnimation() = delete;

    static constexpr std::string_view Shoot = "Shoot";
    static constexpr std::string_view ShootIndex = "ShootIndex";
    static constexpr std::string_view IsShooting = "IsShooting";
    static constexpr std::string_view IsIdle = "IsIdle";

    static constexpr std::string_view IdleState = "Idle";
    static constexpr std::string_view ReadyState = "Ready";
    static constexpr std::string_view BracedState = "Braced";
    static constexpr std::string_view ShootLeftState = "ShootLeft";
    static constexpr std::string_view ShootRightState = "ShootRight";

    // The clips the poser knows, one per state.
    static constexpr std::string_view SwayClip = "Sway";
    static constexpr std::string_view StandClip = "Stand";
    static constexpr std::string_view BraceClip = "Brace";
    static constexpr std::string_view RecoilLeftClip = "RecoilLeft";
    static constexpr std::string_view RecoilRightClip = "RecoilRight";

    // Starts in Idle with "IsIdle" true: a model just built stands idling.
    static Veltra::AnimatorController Controller();
    // The model's own lengths of Idle (one sway) and of the two firing states (one kick).
    static Veltra::AnimatorOverride OverrideFor(MechaType mechaType, WeaponType weaponType);
};

}  // namespace Ferrox::Weapons
