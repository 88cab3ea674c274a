#pragma once
// A spent casing thrown from a weapon's ejection port: a pooled rigid body that tumbles
// away and goes back to the pool dissapearTime seconds (of game time) after it was
// thrown. It lies on its own physics layer, which the projectiles' targeting never sees.
//
// The wait is a time of day kept in the sleeve and looked at in its frame call, which
// runs only while the sleeve is out of the pool: a timed routine per throw would cost a
// heap allocation at every shot of the fastest weapon.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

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
    // Back to the pool dissapearTime seconds from now; a second call starts the wait over.
    void StartDisappear();

    void Update() override;
    void OnDisable() override { waiting_ = false; }

private:
    double disappearAt_ = 0.0;
    bool waiting_ = false;
};

}  // namespace Ferrox::Weapons
