#pragma once
// A wall with the game's templates and shipped pool, the event bus, a player record and a
// player loader on a spawn point left of the wall, the way a level wires them; and ways to
// touch, aim and let go as the crosshair does.

#include <memory>
#include <vector>

#include "combat/Bullet.h"
#include "combat/Player.h"
#include "combat/PlayerLoader.h"
#include "combat/PlayerShootingController.h"
#include "core/GameEventSystem.h"
#include "data/db/PlayerDb.h"
#include "destruction/WallFixture.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Ferrox::Testing {

class MechaFixture : public WallFixture {
protected:
    MechaFixture() {
        bus = &MainScene().CreateObject("Events").AddComponent<GameEventSystem>();
        playerDb->currentMechaWeaponData.Add(WeaponType::Minigun, {25, 10.0f, 1.0f});
        playerDb->currentMechaWeaponData.Add(WeaponType::Cannon, {5, 20.0f, 2.0f});
        General::Mediator::MC::Instance().Add(playerDb, General::Mediator::SetMode::Force);
        spawn = &MainScene().CreateObject("MechaSpawn");
        spawn->GetTransform().SetPosition({-12.0f, -0.5f, 0.0f});
        loader = &MainScene().CreateObject("PlayerLoader").AddComponent<Weapons::PlayerLoader>();
        loader->playerSpawnPoint = spawn;
    }

    // Places the combination and hands out the record's ammunition, as a session start does.
    Weapons::Player& Place(MechaType mecha = MechaType::Small, WeaponType weapon = WeaponType::Minigun) {
        playerDb->currentMechaType = mecha;
        playerDb->currentWeaponType = weapon;
        loader->Load(mecha, weapon);
        for (const auto& [type, data] : playerDb->currentMechaWeaponData)
            playerDb->currentAmmoByWeaponData.Set(type, data.ammoAmount);
        return *loader->CurrentPlayer();
    }
    Weapons::PlayerShootingController& Shooting() { return *loader->CurrentPlayer()->shootingController; }
    int Ammo(WeaponType weapon = WeaponType::Minigun) const { return playerDb->currentAmmoByWeaponData.Get(weapon); }

    // The projectiles of a kind that are out of the pool now, in the pool's child order.
    static std::vector<Weapons::Bullet*> Flying(ObjectPool::PooledObjectType kind) {
        std::vector<Weapons::Bullet*> out;
        const ObjectPool::Pool* pool = ObjectPool::ObjectPooler::Instance().GetPool(kind);
        Veltra::SceneObject* container = pool ? pool->Container() : nullptr;
        if (!container) return out;
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            Veltra::SceneObject& child = container->GetChild(i);
            if (child.ActiveSelf())
                if (auto* bullet = child.GetComponent<Weapons::Bullet>()) out.push_back(bullet);
        }
        return out;
    }
    // Out of the pool now, projectiles or not.
    static std::size_t Out(ObjectPool::PooledObjectType kind) {
        const ObjectPool::Pool* pool = ObjectPool::ObjectPooler::Instance().GetPool(kind);
        Veltra::SceneObject* container = pool ? pool->Container() : nullptr;
        std::size_t count = 0;
        for (std::size_t i = 0; container && i < container->ChildCount(); ++i)
            count += container->GetChild(i).ActiveSelf();
        return count;
    }

    GameEventSystem* bus = nullptr;
    std::shared_ptr<PlayerDb> playerDb = std::make_shared<PlayerDb>();
    Veltra::SceneObject* spawn = nullptr;
    Weapons::PlayerLoader* loader = nullptr;
};

}  // namespace Ferrox::Testing
