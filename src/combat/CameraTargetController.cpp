#include "combat/CameraTargetController.h"

#include <vector>

#include "core/mediator/MC.h"
#include "platform/render/CameraRig.h"

namespace Ferrox::Weapons {

void CameraTargetController::Awake() { General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::Force); }

void CameraTargetController::SetWeaponRadiusValue(float weaponRadiusValue) {
    Veltra::CameraRig* rig = targetGroup.Get();
    if (!rig || rig->Targets().empty()) return;
    // The rig keeps its targets to itself: they are put back in order with the new radius.
    std::vector<Veltra::CameraRig::Target> targets = rig->Targets();
    targets.front().radius = weaponRadiusValue;
    rig->ClearTargets();
    for (const Veltra::CameraRig::Target& target : targets)
        if (Veltra::SceneObject* object = target.object.Get()) rig->AddTarget(*object, target.weight, target.radius);
}

}  // namespace Ferrox::Weapons
