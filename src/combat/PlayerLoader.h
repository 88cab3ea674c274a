#pragma once
// Places the mecha of the selected size and weapon under the level's spawn point, and
// swaps it when either changes: the old one is destroyed, the load effect plays and the
// new one is set up. Loading the combination already placed changes nothing.
//
// The templates' models face their local +z; the spawn point holds them turned so that
// +z points along the world's +X, towards the wall (projectiles then fly along +X, tilted
// by the arm's pitch).
//
// On creation the loader registers itself in the component registry (forced).

#include "combat/PlayerTemplatesInfo.h"
#include "core/GameEnums.h"
#include "core/mediator/ISingleComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Veltra {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace Veltra

namespace Ferrox::Weapons {

class Player;

class PlayerLoader final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    // Authored: the transform the mecha is placed under (the loader's own object when
    // unset), the effect played when a mecha is replaced, and the template table.
    Veltra::Handle<Veltra::SceneObject> playerSpawnPoint;
    Veltra::Handle<Veltra::ParticleSystem> playerLoadVfx;
    PlayerTemplatesInfo playerTemplatesInfo = PlayerTemplatesInfo::Default();

    void Awake() override;

    void Load(MechaType mechaType, WeaponType weaponType);
    void ActivateCurrentPlayer();
    void ResetCurrentPlayer();

    Veltra::Transform& PlayerSpawnPoint() const;
    // The placed mecha, or nullptr.
    Player* CurrentPlayer() const;

    // How the spawn point turns a model that faces +z: towards +X.
    static constexpr float SpawnYawDegrees = 90.0f;

private:
    Veltra::Handle<Player> currentPlayer_;
};

}  // namespace Ferrox::Weapons
