#pragma once
// A spent casing thrown from a weapon's ejection port: a pooled rigid body that tumbles
// away and goes back to the pool dissapearTime seconds after it was thrown. It lies on
// its own physics layer, which the projectiles' targeting never sees.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineHandle.h"

namespace Veltra {
class Rigidbody;
}

namespace Ferrox::Weapons {

class WeaponSleeve final : public Veltra::Component {
public:
    // The physics layer of every sleeve: none of the wall's.
    static constexpr int Layer = 10;

    // Authored settings: seconds out before going back, and the body (its own object's
    // when none is set).
    float dissapearTime = 2.0f;
    Veltra::Handle<Veltra::Rigidbody> rb;

    Veltra::Rigidbody* Rb();
    void StartDisappear();

private:
    Veltra::Routine Disappear();

    Veltra::RoutineHandle disappearing_;
};

}  // namespace Ferrox::Weapons
