#pragma once
// Exposes one setting of the camera rig to authored bindings: the radius of the rig's
// first target (the mecha, whose weapon's reach a designer may want kept in frame).
// Nothing in the game calls it.
//
// On creation it registers itself in the component registry (forced).

#include "core/mediator/ISingleComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Veltra {
class CameraRig;
}

namespace Ferrox::Weapons {

class CameraTargetController final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    // Authored: the rig whose target group frames the wall and the mecha.
    Veltra::Handle<Veltra::CameraRig> targetGroup;

    void Awake() override;

    // A rig without targets, or no rig: nothing changes.
    void SetWeaponRadiusValue(float weaponRadiusValue);
};

}  // namespace Ferrox::Weapons
