// The templates the game registers at start against the pool list it ships: every entry
// names a template, and the pooled projectiles and explosions are ready to use.

#include <gtest/gtest.h>

#include "combat/Bullet.h"
#include "combat/BulletConfig.h"
#include "combat/ExplosionParticles.h"
#include "destruction/WallFixture.h"
#include "framework/pool/PooledObjectsInfo.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/system/Resources.h"

namespace Ferrox::Testing {
namespace {

using ObjectPool::ObjectPooler;
using ObjectPool::PooledObjectType;

class CombatTemplatesTest : public WallFixture {};

TEST_F(CombatTemplatesTest, EveryEntryOfTheShippedPoolListNamesATemplateTheGameRegisters) {
    const auto text = Veltra::Resources::LoadText(ObjectPooler::ConfigurationResourcePath);
    ASSERT_TRUE(text.has_value());
    const auto info = ObjectPool::PooledObjectsInfo::FromText(*text, ObjectPooler::ConfigurationResourcePath);

    ASSERT_GE(info.list.size(), 12u) << "nine projectile kinds, two explosions and the hit flash";
    for (const ObjectPool::ObjectInfo& entry : info.list)
        EXPECT_TRUE(GetEngine().GetTemplates().Has(entry.templateName)) << entry.templateName;
}

TEST_F(CombatTemplatesTest, APooledProjectileCarriesItsKindsConfiguration) {
    MainScene();
    ObjectPooler& pooler = ObjectPooler::Instance();
    EXPECT_TRUE(log.Messages(Veltra::LogType::Warning).empty()) << log;

    for (const PooledObjectType kind : {PooledObjectType::MinigunBullet01, PooledObjectType::CannonBullet02,
                                        PooledObjectType::RocketBullet03}) {
        Veltra::SceneObject* object = pooler.GetObject(kind);
        ASSERT_NE(object, nullptr) << ObjectPool::NameOf(kind);
        const auto* bullet = object->GetComponent<Weapons::Bullet>();
        ASSERT_NE(bullet, nullptr);
        ASSERT_NE(bullet->config, nullptr);
        EXPECT_EQ(bullet->config->Speed(), Weapons::BulletConfig::Load(Weapons::BulletConfig::ResourcePathOf(kind))->Speed());
    }
}

TEST_F(CombatTemplatesTest, APooledExplosionPlaysAndGoesBackAfterItsTime) {
    MainScene();
    ObjectPooler& pooler = ObjectPooler::Instance();
    Veltra::SceneObject* object = pooler.GetObject(PooledObjectType::RocketExplosionVfx);
    ASSERT_NE(object, nullptr);
    auto* explosion = object->GetComponent<Weapons::ExplosionParticles>();
    ASSERT_NE(explosion, nullptr);

    explosion->Play();
    Step(static_cast<int>(explosion->totalPlayingTime * 60.0f) + 2);

    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_TRUE(pooler.GetPool(PooledObjectType::RocketExplosionVfx)->Contains(*object));
}

}  // namespace
}  // namespace Ferrox::Testing
