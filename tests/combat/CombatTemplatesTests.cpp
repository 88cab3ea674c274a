// The templates the game registers at start against the pool list it ships: every entry
// names a template, and the pooled projectiles and explosions are ready to use.

#include <gtest/gtest.h>

#include "combat/Bullet.h"
#include "combat/BulletConfig.h"
#include "combat/ExplosionParticles.h"
#include "destruction/WallFixture.h"
#include "framework/pool/PooledObjectsInfo.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/system/Resources.h"
#include "support/HeapAllocations.h"

namespace Ferrox::Testing {
namespace {

using ObjectPool::ObjectPooler;
using ObjectPool::PooledObjectType;

// Runs the game's real templates and shipped pool list, where other combat tests use small
// stand-alone ones. It checks that the pool entries can be built, that pooled bullets carry the
// configuration of their kind, and that explosions and the rocket's smoke play and end in step
// with their owner's stay outside the pool. The pooler comes from Instance once the main scene
// exists. Frames run at 60 a second, so playing times are turned into step counts by that factor.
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
    // Called for its effect, as the scene has to be there before the pooler is asked for.
    MainScene();
    ObjectPooler& pooler = ObjectPooler::Instance();
    // A warning at this point would come from building the pools, before any object is taken.
    EXPECT_TRUE(log.Messages(Veltra::LogType::Warning).empty()) << log;

    for (const PooledObjectType kind :
         {PooledObjectType::MinigunBullet01, PooledObjectType::CannonBullet02, PooledObjectType::RocketBullet03}) {
        Veltra::SceneObject* object = pooler.GetObject(kind);
        ASSERT_NE(object, nullptr) << ObjectPool::NameOf(kind);
        const auto* bullet = object->GetComponent<Weapons::Bullet>();
        ASSERT_NE(bullet, nullptr);
        ASSERT_NE(bullet->config, nullptr);
        // The expected speed is loaded again by the kind's own path, so a bullet wired to another
        // kind's configuration fails as long as the speeds differ.
        EXPECT_EQ(bullet->config->Speed(),
                  Weapons::BulletConfig::Load(Weapons::BulletConfig::ResourcePathOf(kind))->Speed());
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
    // The cast drops a part frame and the 2 adds a margin: an effect of 0.5 s would get 30 + 2 =
    // 32 frames.
    Step(static_cast<int>(explosion->totalPlayingTime * 60.0f) + 2);

    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_TRUE(pooler.GetPool(PooledObjectType::RocketExplosionVfx)->Contains(*object));
}

// Every burst of an explosion, the first and its layers.
std::vector<Veltra::ParticleSystem*> BurstsOf(const Weapons::ExplosionParticles& explosion) {
    // The main burst is held apart from the layers, so it goes in first. The pointers are not
    // owned, and one may be null if its handle no longer resolves.
    std::vector<Veltra::ParticleSystem*> bursts{explosion.particles.Get()};
    for (const auto& layer : explosion.layers) bursts.push_back(layer.Get());
    return bursts;
}

class ExplosionLookTest : public CombatTemplatesTest, public ::testing::WithParamInterface<PooledObjectType> {};

TEST_P(ExplosionLookTest, EveryBurstFliesOnPlayAndAllAreAtRestWhenTheEffectGoesBack) {
    MainScene();
    Veltra::SceneObject* object = ObjectPooler::Instance().GetObject(GetParam());
    ASSERT_NE(object, nullptr);
    auto& explosion = *object->GetComponent<Weapons::ExplosionParticles>();
    // Two layers and the main burst make at least three.
    ASSERT_GE(explosion.layers.size(), 2u) << "more than one burst";

    explosion.Play();
    for (Veltra::ParticleSystem* burst : BurstsOf(explosion)) {
        ASSERT_NE(burst, nullptr);
        EXPECT_FALSE(burst->Particles().empty());
        // The longest-lived particle must fit into the playing time, or it would be cut off when
        // the effect is switched off.
        EXPECT_LE(burst->GetSettings().startLifetime.max, explosion.totalPlayingTime) << "out until the last fades";
    }
    // Stops just short of the end and then steps past it. For 0.5 s that would be 29 frames, still
    // active, and 32 frames, gone.
    Step(static_cast<int>(explosion.totalPlayingTime * 60.0f) - 1);
    EXPECT_TRUE(object->ActiveSelf());
    Step(3);
    EXPECT_FALSE(object->ActiveSelf());
    for (Veltra::ParticleSystem* burst : BurstsOf(explosion)) EXPECT_FALSE(burst->IsAlive());
}

TEST_P(ExplosionLookTest, PlayingAgainOnceWarmAllocatesNothing) {
    MainScene();
    auto& explosion = *ObjectPooler::Instance().GetObject(GetParam())->GetComponent<Weapons::ExplosionParticles>();
    // 20 steps of 0.1 s simulate 2 s, and the first run lets the particle storage grow to the size
    // it needs before anything is counted.
    const auto playThrough = [&] {
        explosion.Play();
        for (int frame = 0; frame < 20; ++frame)
            for (Veltra::ParticleSystem* burst : BurstsOf(explosion)) burst->Simulate(0.1f);
    };
    playThrough();
    // Collected before counting starts, because building this vector allocates by itself.
    const std::vector<Veltra::ParticleSystem*> bursts = BurstsOf(explosion);
    // Without working counting, the zero expected below would prove nothing.
    ASSERT_TRUE(Veltra::Testing::HeapAllocationsCanBeCounted());
    Veltra::Testing::HeapAllocationCount count;
    // The bursts are started directly instead of through explosion.Play, so the count covers the
    // particle systems and not the effect's own bookkeeping.
    explosion.particles->Play();
    for (const auto& layer : explosion.layers) layer->Play();
    for (int frame = 0; frame < 20; ++frame)
        for (Veltra::ParticleSystem* burst : bursts) burst->Simulate(0.1f);
    EXPECT_EQ(count.Count(), 0u);
}

// The pooled type's name becomes the test's suffix, so it has to be made of characters gtest
// accepts there.
INSTANTIATE_TEST_SUITE_P(Kinds, ExplosionLookTest,
                         ::testing::Values(PooledObjectType::BulletExplosionVfx, PooledObjectType::RocketExplosionVfx),
                         [](const auto& caseInfo) { return ObjectPool::NameOf(caseInfo.param); });

TEST_F(CombatTemplatesTest, ARocketInFlightLeavesASmokeTrailBehindItThatGoesWithIt) {
    MainScene();
    Veltra::SceneObject* rocket = ObjectPooler::Instance().GetObject(PooledObjectType::RocketBullet02);
    ASSERT_NE(rocket, nullptr);
    // A yaw of 90 degrees turns the forward axis to +x, which is why the checks below compare x
    // alone.
    rocket->GetTransform().SetPositionAndRotation({0.0f, 50.0f, 0.0f}, Veltra::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    rocket->GetComponent<Weapons::Bullet>()->Launch(1.0f, 1.0f);
    Step(12);
    const auto* trail = rocket->GetComponentInChildren<Veltra::ParticleSystem>();
    ASSERT_NE(trail, nullptr);
    ASSERT_GT(trail->Particles().size(), 10u);
    // Read after the 12 frames, so the puffs are compared with where the rocket is now, not with
    // its launch point at x = 0.
    const float nose = rocket->GetTransform().Position().x;
    for (const auto& puff : trail->Particles()) {
        EXPECT_LT(puff.position.x, nose) << "behind the rocket";
        EXPECT_GT(puff.position.x, -2.0f) << "not before where its tail was at launch";
    }

    Step(150);  // past its lifetime: back in the pool
    EXPECT_FALSE(rocket->ActiveSelf());
    // The smoke must be gone along with the rocket, or old puffs would show up again at its next
    // launch.
    EXPECT_TRUE(trail->Particles().empty());
}

}  // namespace
}  // namespace Ferrox::Testing
