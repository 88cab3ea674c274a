#pragma once
// `ferrox view LEVEL --mecha SIZE --weapon KIND`: the level as a firing range. The chosen
// mecha stands at the level's spawn point with the crosshair and the weapon panel, the
// game state is Game and a session has started: holding the mouse fires, dragging aims,
// the panel's buttons switch weapons. The camera frames the wall and the mecha from the
// side, looking along +z, so the crosshair's aim lies in the spawn point's plane.
//
// The component owns what a level session would: the player record, the progress value
// the wall counts into, and the session's wiring.

#include <memory>

#include "core/GameEnums.h"
#include "data/SerializedObservableData.h"
#include "platform/core/Component.h"

namespace Veltra {
class Scene;
}

namespace Ferrox {

struct PlayerDb;

class FiringRange final : public Veltra::Component {
public:
    // Wires the active scene, which holds a built level; false, with the reason on stderr,
    // when the level has no wall or spawn point.
    static bool Build(Veltra::Scene& scene, MechaType mechaType, WeaponType weaponType);

private:
    std::shared_ptr<PlayerDb> playerDb_;
    SerializedObservableData<float> progress_;
};

}  // namespace Ferrox
