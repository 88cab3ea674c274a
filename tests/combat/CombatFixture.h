/*
 * Gives tests a wall, a small object pool and a one-call way to shoot. The constructor sets up a
 * shared bullet configuration and registers test templates; the pooler is built from them the
 * first time Pooler, Fire or Idle is called. A test that wants other templates or another
 * configuration object must therefore set them before that first call.
 */
#pragma once
// A wall with a pooler that holds projectiles and explosions of test templates, and a way
// to fire one from a point in a direction.

#include <memory>

#include "combat/Bullet.h"
#include "combat/BulletConfig.h"
#include "combat/ExplosionParticles.h"
#include "destruction/WallFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace Ferrox::Testing {

class CombatFixture : public WallFixture {
protected:
    static constexpr ObjectPool::PooledObjectType BulletKind = ObjectPool::PooledObjectType::MinigunBullet01;
    static constexpr ObjectPool::PooledObjectType ExplosionKind = ObjectPool::PooledObjectType::BulletExplosionVfx;

    CombatFixture() {
        config->speed = 10.0f;
        config->forceStrength = 5.0f;
        config->explosionVfxObjectType = ExplosionKind;
        // The function runs when a bullet is instantiated, not here, so it picks up whatever
        // config points to at that time. It captures the fixture, which must still be alive then.
        GetEngine().GetTemplates().Register("TestBullet", [this](Veltra::SceneObject& root) {
            root.AddComponent<Weapons::Bullet>().config = config;
        });
        GetEngine().GetTemplates().Register("TestExplosion", [](Veltra::SceneObject& root) {
            root.AddComponent<Weapons::ExplosionParticles>().totalPlayingTime = 0.5f;
        });
    }

    // Built on first use, after the test has shaped the configuration.
    ObjectPool::ObjectPooler& Pooler() {
        if (!pooler_) {
            Veltra::SceneObject& object = MainScene().CreateObject("ObjectPooler");
            auto& pooler = object.AddComponent<ObjectPool::ObjectPooler>();
            // The list has to be filled before the Step below, which runs the frame in which the
            // pooler starts up. With two bullets and one explosion, the idle counts are easy to
            // predict.
            pooler.pooledObjectsInfo.list = {{BulletKind, "TestBullet", 2, true},
                                             {ExplosionKind, "TestExplosion", 1, true},
                                             {ObjectPool::PooledObjectType::DamageSignalBox,
                                              DestructionTemplates::DamageSignalBox, 4, true}};
            Step();
            pooler_ = &ObjectPool::ObjectPooler::Instance();
        }
        return *pooler_;
    }

    Weapons::Bullet& Fire(const Veltra::Vector3& from, const Veltra::Vector3& direction, float damage,
                          float radius) {
        Veltra::SceneObject* object = Pooler().GetObject(BulletKind);
        EXPECT_NE(object, nullptr);
        // The pose must be set before Launch, which aims from where the bullet stands and along
        // its forward axis.
        object->GetTransform().SetPositionAndRotation(from, Veltra::Quaternion::LookRotation(direction));
        auto& bullet = *object->GetComponent<Weapons::Bullet>();
        bullet.Launch(damage, radius);
        return bullet;
    }

    // Counts the objects at rest, not those handed out. If the pooler is not built yet, this call
    // builds it and so runs one frame.
    std::size_t Idle(ObjectPool::PooledObjectType kind) { return Pooler().GetPool(kind)->Objects().Size(); }

    std::shared_ptr<Weapons::BulletConfig> config = std::make_shared<Weapons::BulletConfig>();

private:
    ObjectPool::ObjectPooler* pooler_ = nullptr;
};

}  // namespace Ferrox::Testing
