#include "combat/CombatTemplates.h"

#include <memory>
#include <optional>
#include <string>

#include "combat/Bullet.h"
#include "combat/BulletConfig.h"
#include "combat/ExplosionParticles.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

namespace Ferrox::Weapons {

namespace {

using ObjectPool::PooledObjectType;

// How a kind looks: a box stretched along its flight (local z), in the weapon's colour.
struct BulletLook {
    PooledObjectType kind;
    Veltra::Vector3 size;
    Veltra::Color color;
};

// Tracers are thin and bright, shells short and stout, rockets long and red; each upgrade
// step is a little larger.
constexpr BulletLook Looks[] = {
    {PooledObjectType::MinigunBullet01, {0.07f, 0.07f, 0.45f}, {1.0f, 0.85f, 0.3f, 1.0f}},
    {PooledObjectType::MinigunBullet02, {0.08f, 0.08f, 0.5f}, {1.0f, 0.75f, 0.25f, 1.0f}},
    {PooledObjectType::MinigunBullet03, {0.09f, 0.09f, 0.55f}, {1.0f, 0.6f, 0.2f, 1.0f}},
    {PooledObjectType::CannonBullet01, {0.2f, 0.2f, 0.4f}, {0.55f, 0.5f, 0.4f, 1.0f}},
    {PooledObjectType::CannonBullet02, {0.24f, 0.24f, 0.45f}, {0.6f, 0.5f, 0.35f, 1.0f}},
    {PooledObjectType::CannonBullet03, {0.28f, 0.28f, 0.5f}, {0.7f, 0.55f, 0.3f, 1.0f}},
    {PooledObjectType::RocketBullet01, {0.16f, 0.16f, 0.7f}, {0.8f, 0.2f, 0.15f, 1.0f}},
    {PooledObjectType::RocketBullet02, {0.18f, 0.18f, 0.8f}, {0.85f, 0.25f, 0.1f, 1.0f}},
    {PooledObjectType::RocketBullet03, {0.2f, 0.2f, 0.9f}, {0.9f, 0.3f, 0.1f, 1.0f}},
};

void RegisterBullet(Veltra::TemplateLibrary& templates, const BulletLook& look) {
    std::optional<BulletConfig> loaded = BulletConfig::Load(BulletConfig::ResourcePathOf(look.kind));
    if (!loaded) return;  // the loader has said why
    auto config = std::make_shared<const BulletConfig>(*loaded);
    const std::string name = ObjectPool::NameOf(look.kind);
    auto material = std::make_shared<Veltra::Material>(name, look.color);
    templates.Register(name, [look, config, material](Veltra::SceneObject& root) {
        root.AddComponent<Bullet>().config = config;
        // The look is a child, so the projectile's own transform stays unscaled for its flight.
        Veltra::SceneObject& body = root.GetWorld().CreateObject("Body", &root);
        body.GetTransform().SetLocalScale(look.size);
        body.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
        body.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(material);
    });
}

Veltra::ParticleSystem::Settings ExplosionSettings(int burst, float speed, float size, float lifetime) {
    Veltra::ParticleSystem::Settings settings;
    settings.burstCount = burst;
    settings.duration = lifetime;
    settings.startSpeed = {speed * 0.5f, speed};
    settings.startSize = {size * 0.5f, size};
    settings.startLifetime = {lifetime * 0.5f, lifetime};
    settings.gravity = {0.0f, -2.0f, 0.0f};
    settings.startColor = {1.0f, 0.7f, 0.2f, 1.0f};
    settings.endColor = {0.3f, 0.3f, 0.3f, 0.0f};
    return settings;
}

void RegisterExplosion(Veltra::TemplateLibrary& templates, PooledObjectType kind,
                       const Veltra::ParticleSystem::Settings& settings) {
    templates.Register(ObjectPool::NameOf(kind), [settings](Veltra::SceneObject& root) {
        auto& particles = root.AddComponent<Veltra::ParticleSystem>();
        particles.SetSettings(settings);
        auto& explosion = root.AddComponent<ExplosionParticles>();
        explosion.particles = particles;
        // Out until the last particle has faded.
        explosion.totalPlayingTime = settings.startLifetime.max;
    });
}

}  // namespace

void CombatTemplates::Register(Veltra::TemplateLibrary& templates) {
    for (const BulletLook& look : Looks) RegisterBullet(templates, look);
    RegisterExplosion(templates, PooledObjectType::BulletExplosionVfx, ExplosionSettings(24, 4.0f, 0.25f, 0.6f));
    RegisterExplosion(templates, PooledObjectType::RocketExplosionVfx, ExplosionSettings(70, 7.0f, 0.45f, 1.0f));
}

}  // namespace Ferrox::Weapons
