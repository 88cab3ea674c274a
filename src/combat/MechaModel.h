#pragma once
// The look of the nine mechas: builds the model of a body size carrying a weapon kind under
// a template's root and returns its rig. The model faces its local +z (the level's spawn
// point turns that towards the wall), stands on its local origin, and is sized by body:
// small about 2.5 units tall, medium about 3.5, large about 5.

#include "combat/MechaRig.h"
#include "core/GameEnums.h"

namespace Veltra {
class SceneObject;
}

namespace Ferrox::Weapons {

class MechaModel {
public:
    MechaModel() = delete;

    // Adds the model's parts as children of root, and to root its animator (playing
    // MechaAnimation's controller; the rig's override is for the animation component to
    // install) and the MechaPoser that moves the parts from it. The looks are MechaLook's.
    static MechaRig Build(Veltra::SceneObject& root, MechaType mechaType, WeaponType weaponType);
    // Every model carries a weapon on each arm. Most fire them in turn, shot by shot; this
    // says which fire both together, a pair one frame apart (the two-armed controller).
    static bool IsTwoArmed(MechaType mechaType, WeaponType weaponType);
};

}  // namespace Ferrox::Weapons
