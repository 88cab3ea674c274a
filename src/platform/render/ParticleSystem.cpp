#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace Veltra {

namespace {

// Settings asking for more than this grow the list as they play instead.
constexpr float MostReserved = 4096.0f;

ParticleSystem::Range Checked(ParticleSystem::Range range) {
    const float low = std::max(std::min(range.min, range.max), 0.0f);
    const float high = std::max(std::max(range.min, range.max), 0.0f);
    return {low, high};
}

}  // namespace

void ParticleSystem::SetSettings(const Settings& settings) {
    settings_ = settings;
    settings_.burstCount = std::max(settings.burstCount, 0);
    settings_.duration = std::max(settings.duration, 0.0f);
    settings_.startSpeed = Checked(settings.startSpeed);
    settings_.startSize = Checked(settings.startSize);
    settings_.startLifetime = Checked(settings.startLifetime);
    settings_.emissionRate = std::max(settings.emissionRate, 0.0f);
    settings_.endSizeScale = std::max(settings.endSizeScale, 0.0f);
    settings_.drag = std::max(settings.drag, 0.0f);
    // Room for as many particles as these settings keep alive at once, so that the first
    // play of a pooled effect allocates nothing either.
    const float longest = settings_.startLifetime.max;
    const float bursts =
        settings_.looping && settings_.duration > 0.0f ? std::ceil(longest / settings_.duration) + 1.0f : 1.0f;
    const float alive = static_cast<float>(settings_.burstCount) * bursts + std::ceil(settings_.emissionRate * longest);
    particles_.reserve(static_cast<std::size_t>(std::min(alive, MostReserved)) + 1);
}

void ParticleSystem::OnEnable() {
    hasEmitPosition_ = false;
    RenderRegistry::Add(*this);
}

void ParticleSystem::OnDisable() {
    RenderRegistry::Remove(*this);
    particles_.clear();
}

void ParticleSystem::Awake() {
    // Its own sequence, seeded from the engine's: how many particles a burst has
    // never shifts the random numbers the rest of the game draws.
    if (Engine::Exists()) random_.Seed(Engine::Current().GetRandom().NextUInt());
}

void ParticleSystem::Start() {
    if (settings_.playOnStart) Play();
}

void ParticleSystem::Play() {
    emitting_ = true;
    sinceBurst_ = 0.0f;
    emissionDebt_ = 0.0f;
    Burst();
    if (!settings_.looping && settings_.emissionRate <= 0.0f) emitting_ = false;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
    return Color::Lerp(settings_.startColor, settings_.endColor, t);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float t = particle.lifetime > 0.0f ? std::min(particle.age / particle.lifetime, 1.0f) : 1.0f;
    return particle.size * (1.0f + (settings_.endSizeScale - 1.0f) * t);
}

void ParticleSystem::Update() { Simulate(Engine::Current().GetTime().DeltaTime()); }

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0.0f)) return;
    // Worked out once for the frame rather than once per particle.
    const float kept = settings_.drag > 0.0f ? std::exp(-settings_.drag * seconds) : 1.0f;
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept + settings_.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) Emit(seconds);
    if (!emitting_ || !settings_.looping || settings_.duration <= 0.0f) return;
    sinceBurst_ += seconds;
    if (sinceBurst_ >= settings_.duration) {
        sinceBurst_ -= settings_.duration;
        Burst();
    }
}

void ParticleSystem::Burst() {
    const Vector3 origin = GetTransform().Position();
    // Grown by doubling, not to the exact need: a burst over particles still in flight
    // would otherwise grow the list by a few every time, allocating on shot after shot.
    const std::size_t needed = particles_.size() + static_cast<std::size_t>(settings_.burstCount);
    if (needed > particles_.capacity()) particles_.reserve(std::max(needed, particles_.capacity() * 2));
    for (int i = 0; i < settings_.burstCount; ++i) particles_.push_back(NewParticle(origin));
}

void ParticleSystem::Emit(float seconds) {
    if (settings_.emissionRate <= 0.0f) return;
    const Vector3 here = GetTransform().Position();
    const Vector3 from = hasEmitPosition_ ? lastEmitPosition_ : here;
    lastEmitPosition_ = here;
    hasEmitPosition_ = true;
    emissionDebt_ += settings_.emissionRate * seconds;
    const int count = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Evenly along the way, so a fast object leaves a line rather than clumps.
        const float t = (static_cast<float>(i) + 1.0f) / static_cast<float>(count);
        particles_.push_back(NewParticle(Vector3::LerpUnclamped(from, here, t)));
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle(const Vector3& position) {
    Particle particle;
    particle.position = position;
    particle.velocity = random_.OnUnitSphere() * Draw(settings_.startSpeed);
    if (settings_.emitVelocity != Vector3::Zero())
        particle.velocity += GetTransform().TransformDirection(settings_.emitVelocity);
    particle.size = Draw(settings_.startSize);
    particle.lifetime = Draw(settings_.startLifetime);
    return particle;
}

float ParticleSystem::Draw(Range range) { return random_.Range(range.min, range.max); }

}  // namespace Veltra
