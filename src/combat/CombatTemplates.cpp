#include "combat/CombatTemplates.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "combat/Bullet.h"
#include "combat/BulletConfig.h"
#include "combat/ExplosionParticles.h"
#include "combat/PartBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/render/ParticleSystem.h"

namespace Ferrox::Weapons {

namespace {

using ObjectPool::PooledObjectType;

// ---------------------------------------------------------------- projectiles
// A projectile's look hangs from a child of its root, so the root's own transform (the one
// that flies) stays unscaled; the look points along the flight, local +z, with the
// projectile's position at its tip.

enum class Silhouette { Tracer, Shell, Rocket };

struct BulletLook {
    PooledObjectType kind;
    Silhouette silhouette;
    // The tracer's or rocket's length, the shell's or rocket's diameter.
    float length;
    float diameter;
    Veltra::Color main;
    Veltra::Color accent;
};

// Tracers are bright thin streaks in a halo, shells stout steel with a brass nose, rockets
// white with a red nose, fins, a flame and a smoke trail; each upgrade step is a little
// larger and hotter.
const BulletLook Looks[] = {
    {PooledObjectType::MinigunBullet01,
     Silhouette::Tracer,
     0.9f,
     0.05f,
     {1.0f, 0.95f, 0.6f, 1.0f},
     {1.0f, 0.75f, 0.2f, 0.45f}},
    {PooledObjectType::MinigunBullet02,
     Silhouette::Tracer,
     1.0f,
     0.06f,
     {1.0f, 0.9f, 0.5f, 1.0f},
     {1.0f, 0.6f, 0.15f, 0.45f}},
    {PooledObjectType::MinigunBullet03,
     Silhouette::Tracer,
     1.1f,
     0.07f,
     {1.0f, 0.85f, 0.45f, 1.0f},
     {1.0f, 0.4f, 0.1f, 0.5f}},
    {PooledObjectType::CannonBullet01,
     Silhouette::Shell,
     0.42f,
     0.18f,
     {0.62f, 0.62f, 0.6f, 1.0f},
     {0.8f, 0.62f, 0.25f, 1.0f}},
    {PooledObjectType::CannonBullet02,
     Silhouette::Shell,
     0.48f,
     0.21f,
     {0.6f, 0.6f, 0.58f, 1.0f},
     {0.85f, 0.55f, 0.2f, 1.0f}},
    {PooledObjectType::CannonBullet03,
     Silhouette::Shell,
     0.54f,
     0.24f,
     {0.58f, 0.58f, 0.56f, 1.0f},
     {0.9f, 0.45f, 0.15f, 1.0f}},
    {PooledObjectType::RocketBullet01,
     Silhouette::Rocket,
     0.6f,
     0.16f,
     {0.9f, 0.9f, 0.88f, 1.0f},
     {0.85f, 0.15f, 0.12f, 1.0f}},
    {PooledObjectType::RocketBullet02,
     Silhouette::Rocket,
     0.68f,
     0.18f,
     {0.9f, 0.9f, 0.88f, 1.0f},
     {0.9f, 0.3f, 0.1f, 1.0f}},
    {PooledObjectType::RocketBullet03,
     Silhouette::Rocket,
     0.76f,
     0.2f,
     {0.9f, 0.9f, 0.88f, 1.0f},
     {0.95f, 0.45f, 0.05f, 1.0f}},
};

const Veltra::Quaternion Backwards = Veltra::Quaternion::Euler(0.0f, 180.0f, 0.0f);
const Veltra::Quaternion Quarter = Veltra::Quaternion::Euler(0.0f, 0.0f, 90.0f);

void BuildTracer(Veltra::SceneObject& look, const BulletLook& bullet) {
    const float l = bullet.length;
    const float d = bullet.diameter;
    PartBuilder::Add(look, PartShape::Box, {0.0f, 0.0f, -l * 0.5f}, {d, d, l}, bullet.main, Finish::Glow);
    PartBuilder::Add(look, PartShape::Box, {0.0f, 0.0f, -l * 0.55f}, {d * 2.6f, d * 2.6f, l * 1.2f}, bullet.accent,
                     Finish::Halo);
}

void BuildShell(Veltra::SceneObject& look, const BulletLook& bullet) {
    const float l = bullet.length;
    const float d = bullet.diameter;
    const Veltra::Color band{0.72f, 0.4f, 0.2f, 1.0f};
    PartBuilder::Add(look, PartShape::Cone, {0.0f, 0.0f, -d * 0.55f}, {d, d, d * 1.1f}, bullet.accent);
    PartBuilder::Add(look, PartShape::Cylinder, {0.0f, 0.0f, -d * 1.1f - l * 0.5f}, {d, d, l}, bullet.main);
    PartBuilder::Add(look, PartShape::Cylinder, {0.0f, 0.0f, -d * 1.1f - l * 0.8f}, {d * 1.08f, d * 1.08f, 0.04f},
                     band);
    // The hot base and a faint streak behind it: a shell in flight, not a shell at rest.
    const float base = -d * 1.1f - l;
    PartBuilder::Add(look, PartShape::Cylinder, {0.0f, 0.0f, base - 0.01f}, {d * 0.7f, d * 0.7f, 0.03f},
                     {1.0f, 0.65f, 0.25f, 1.0f}, Finish::Glow);
    PartBuilder::Add(look, PartShape::Box, {0.0f, 0.0f, base - 0.4f}, {d * 0.35f, d * 0.35f, 0.8f},
                     {1.0f, 0.85f, 0.55f, 0.25f}, Finish::Halo);
}

Veltra::ParticleSystem::Settings SmokeTrail(float diameter) {
    Veltra::ParticleSystem::Settings trail;
    trail.burstCount = 0;
    trail.emissionRate = 120.0f;
    trail.startSpeed = {0.2f, 0.9f};
    trail.emitVelocity = {0.0f, 0.0f, -1.0f};
    trail.startSize = {diameter * 1.0f, diameter * 2.4f};
    trail.endSizeScale = 3.5f;
    trail.startLifetime = {0.6f, 1.0f};
    trail.gravity = {0.0f, 0.6f, 0.0f};
    trail.drag = 1.5f;
    trail.startColor = {0.86f, 0.85f, 0.82f, 0.55f};
    trail.endColor = {0.6f, 0.6f, 0.62f, 0.0f};
    trail.playOnStart = true;
    return trail;
}

void BuildRocket(Veltra::SceneObject& look, const BulletLook& bullet) {
    const float l = bullet.length;
    const float d = bullet.diameter;
    const Veltra::Color fin{0.3f, 0.3f, 0.32f, 1.0f};
    PartBuilder::Add(look, PartShape::Cone, {0.0f, 0.0f, -d * 0.8f}, {d, d, d * 1.6f}, bullet.accent);
    PartBuilder::Add(look, PartShape::Cylinder, {0.0f, 0.0f, -d * 1.6f - l * 0.5f}, {d, d, l}, bullet.main);
    const float tail = -d * 1.6f - l;
    PartBuilder::Add(look, PartShape::Box, {0.0f, 0.0f, tail + d * 0.6f}, {0.025f, d * 2.2f, d * 1.2f}, fin);
    PartBuilder::Add(look, PartShape::Box, {0.0f, 0.0f, tail + d * 0.6f}, {0.025f, d * 2.2f, d * 1.2f}, fin,
                     Finish::Lit, Quarter);
    PartBuilder::Add(look, PartShape::Cone, {0.0f, 0.0f, tail - d * 1.1f}, {d * 0.85f, d * 0.85f, d * 2.2f},
                     {1.0f, 0.75f, 0.25f, 1.0f}, Finish::Glow, Backwards);
    Veltra::SceneObject& trail = PartBuilder::Joint(look, "Trail", {0.0f, 0.0f, tail - d * 0.5f});
    trail.AddComponent<Veltra::ParticleSystem>().SetSettings(SmokeTrail(d));
}

void RegisterBullet(Veltra::TemplateLibrary& templates, const BulletLook& look) {
    std::optional<BulletConfig> loaded = BulletConfig::Load(BulletConfig::ResourcePathOf(look.kind));
    if (!loaded) return;  // the loader has said why
    auto config = std::make_shared<const BulletConfig>(*loaded);
    templates.Register(ObjectPool::NameOf(look.kind), [look, config](Veltra::SceneObject& root) {
        root.AddComponent<Bullet>().config = config;
        Veltra::SceneObject& body = PartBuilder::Joint(root, "Body", {0.0f, 0.0f, 0.0f});
        switch (look.silhouette) {
            case Silhouette::Tracer:
                BuildTracer(body, look);
                break;
            case Silhouette::Shell:
                BuildShell(body, look);
                break;
            case Silhouette::Rocket:
                BuildRocket(body, look);
                break;
        }
    });
}

// ---------------------------------------------------------------- explosions
// Each effect is a few bursts played together; it stays out until the longest-lived
// particle has faded.

struct Burst {
    int count;
    Veltra::ParticleSystem::Range speed;
    Veltra::ParticleSystem::Range size;
    Veltra::ParticleSystem::Range life;
    float rise;
    float drag;
    float endSizeScale;
    Veltra::Color start;
    Veltra::Color end;
};

Veltra::ParticleSystem::Settings SettingsOf(const Burst& burst) {
    Veltra::ParticleSystem::Settings settings;
    settings.burstCount = burst.count;
    settings.duration = burst.life.max;
    settings.startSpeed = burst.speed;
    settings.startSize = burst.size;
    settings.startLifetime = burst.life;
    settings.gravity = {0.0f, burst.rise, 0.0f};
    settings.drag = burst.drag;
    settings.endSizeScale = burst.endSizeScale;
    settings.startColor = burst.start;
    settings.endColor = burst.end;
    return settings;
}

// A bullet's impact: sparks that fall and burn down, a white flash, shards of the cube hit
// that fall and shrink.
const Burst Impact[] = {
    {20,
     {4.0f, 10.0f},
     {0.05f, 0.11f},
     {0.15f, 0.4f},
     -12.0f,
     2.0f,
     0.4f,
     {1.0f, 0.95f, 0.6f, 1.0f},
     {1.0f, 0.4f, 0.05f, 0.0f}},
    {6,
     {0.5f, 1.5f},
     {0.12f, 0.25f},
     {0.05f, 0.1f},
     0.0f,
     0.0f,
     1.8f,
     {1.0f, 1.0f, 0.85f, 1.0f},
     {1.0f, 0.6f, 0.2f, 0.0f}},
    {12,
     {2.0f, 5.5f},
     {0.1f, 0.2f},
     {0.45f, 0.8f},
     -14.0f,
     0.5f,
     0.7f,
     {0.6f, 0.58f, 0.55f, 1.0f},
     {0.5f, 0.5f, 0.5f, 0.0f}},
};
// The layer of each thrown in the colour of the cube hit: the bullet's shards, the
// rocket's far-flung debris.
constexpr std::size_t ImpactShards = 2;
constexpr std::size_t FireballDebris = 3;

// A rocket's: a fireball that bursts out and hangs, a white core, dark smoke that rises and
// spreads, and debris of the cube hit thrown far.
const Burst Fireball[] = {
    {48,
     {1.5f, 5.5f},
     {0.25f, 0.55f},
     {0.25f, 0.55f},
     1.5f,
     3.5f,
     1.8f,
     {1.0f, 0.95f, 0.7f, 1.0f},
     {0.9f, 0.25f, 0.05f, 0.0f}},
    {10,
     {0.3f, 1.2f},
     {0.35f, 0.6f},
     {0.08f, 0.15f},
     0.0f,
     0.0f,
     1.6f,
     {1.0f, 1.0f, 0.9f, 1.0f},
     {1.0f, 0.7f, 0.3f, 0.0f}},
    {32,
     {0.6f, 2.2f},
     {0.25f, 0.5f},
     {0.9f, 1.4f},
     1.2f,
     1.8f,
     2.2f,
     {0.32f, 0.3f, 0.3f, 0.7f},
     {0.55f, 0.55f, 0.55f, 0.0f}},
    {24,
     {5.0f, 11.0f},
     {0.06f, 0.12f},
     {0.4f, 0.8f},
     -12.0f,
     1.0f,
     0.5f,
     {1.0f, 0.85f, 0.4f, 1.0f},
     {1.0f, 0.3f, 0.05f, 0.0f}},
};

template <std::size_t N>
void RegisterExplosion(Veltra::TemplateLibrary& templates, PooledObjectType kind, const Burst (&bursts)[N],
                       std::size_t tinted) {
    templates.Register(ObjectPool::NameOf(kind), [&bursts, tinted](Veltra::SceneObject& root) {
        auto& explosion = root.AddComponent<ExplosionParticles>();
        explosion.totalPlayingTime = 0.0f;
        for (std::size_t i = 0; i < N; ++i) {
            Veltra::SceneObject& holder = i == 0 ? root : PartBuilder::Joint(root, "Layer", {0.0f, 0.0f, 0.0f});
            auto& particles = holder.AddComponent<Veltra::ParticleSystem>();
            particles.SetSettings(SettingsOf(bursts[i]));
            if (i == 0) {
                explosion.particles = particles;
            } else {
                explosion.layers.emplace_back(particles);
            }
            if (i == tinted) explosion.tinted = particles;
            explosion.totalPlayingTime = std::max(explosion.totalPlayingTime, bursts[i].life.max);
        }
    });
}

}  // namespace

void CombatTemplates::Register(Veltra::TemplateLibrary& templates) {
    for (const BulletLook& look : Looks) RegisterBullet(templates, look);
    RegisterExplosion(templates, PooledObjectType::BulletExplosionVfx, Impact, ImpactShards);
    RegisterExplosion(templates, PooledObjectType::RocketExplosionVfx, Fireball, FireballDebris);
}

}  // namespace Ferrox::Weapons
