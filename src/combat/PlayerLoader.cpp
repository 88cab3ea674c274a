#include "combat/PlayerLoader.h"

#include <fmt/format.h>

#include "combat/CombatNames.h"
#include "combat/Player.h"
#include "core/mediator/MC.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "platform/system/Log.h"

namespace Ferrox::Weapons {

void PlayerLoader::Awake() { General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::Force); }

void PlayerLoader::Load(MechaType mechaType, WeaponType weaponType) {
    if (Player* placed = currentPlayer_.Get()) {
        if (placed->MechaType() == mechaType && placed->WeaponType() == weaponType) return;
        // Switched off at once so that the old mecha hears no crosshair input in the frame
        // it has left before it is gone.
        placed->GetSceneObject().SetActive(false);
        Veltra::Object::Destroy(placed->GetSceneObject());
        currentPlayer_.Reset();
        if (Veltra::ParticleSystem* effect = playerLoadVfx.Get()) effect->Play();
    }
    const std::string* templateName = playerTemplatesInfo.Find(mechaType, weaponType);
    if (!templateName) {
        Veltra::Log::Error(fmt::format("PlayerLoader: no mecha template for {} {}; nothing is placed.",
                                       NameOf(mechaType), NameOf(weaponType)));
        return;
    }
    // On the spawn point, turned from the model's +z to the wall; the recipe may pose its
    // root further from there.
    Veltra::Transform& spawn = PlayerSpawnPoint();
    Veltra::SceneObject* placed = Veltra::Engine::Current().GetTemplates().Instantiate(
        *templateName, spawn.Position(), spawn.Rotation() * Veltra::Quaternion::Euler(0.0f, SpawnYawDegrees, 0.0f),
        &spawn.GetSceneObject());
    if (!placed) return;  // the template library has said why
    Player* player = placed->GetComponent<Player>();
    if (!player) {
        Veltra::Log::Error(
            fmt::format("PlayerLoader: the template \"{}\" has no Player; it is removed.", *templateName));
        Veltra::Object::Destroy(*placed);
        return;
    }
    currentPlayer_ = player;
    player->Setup(mechaType, weaponType);
}

void PlayerLoader::ActivateCurrentPlayer() {
    if (Player* player = currentPlayer_.Get()) player->Activate();
}

void PlayerLoader::ResetCurrentPlayer() {
    if (Player* player = currentPlayer_.Get()) player->ResetData();
}

Veltra::Transform& PlayerLoader::PlayerSpawnPoint() const {
    Veltra::SceneObject* spawn = playerSpawnPoint.Get();
    return spawn ? spawn->GetTransform() : GetTransform();
}

Player* PlayerLoader::CurrentPlayer() const { return currentPlayer_.Get(); }

}  // namespace Ferrox::Weapons
