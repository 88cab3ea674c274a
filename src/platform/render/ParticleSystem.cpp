#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace Veltra {

namespace {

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
}

void ParticleSystem::OnEnable() { RenderRegistry::Add(*this); }

void ParticleSystem::OnDisable() { RenderRegistry::Remove(*this); }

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
    Burst();
    if (!settings_.looping) emitting_ = false;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
    return Color::Lerp(settings_.startColor, settings_.endColor, t);
}

void ParticleSystem::Update() { Simulate(Engine::Current().GetTime().DeltaTime()); }

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0.0f)) return;
    for (Particle& particle : particles_) {
        particle.velocity += settings_.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_ || settings_.duration <= 0.0f) return;
    sinceBurst_ += seconds;
    if (sinceBurst_ >= settings_.duration) {
        sinceBurst_ -= settings_.duration;
        Burst();
    }
}

void ParticleSystem::Burst() {
    const Vector3 origin = GetTransform().Position();
    particles_.reserve(particles_.size() + static_cast<std::size_t>(settings_.burstCount));
    for (int i = 0; i < settings_.burstCount; ++i) {
        Particle particle;
        particle.position = origin;
        particle.velocity = random_.OnUnitSphere() * Draw(settings_.startSpeed);
        particle.size = Draw(settings_.startSize);
        particle.lifetime = Draw(settings_.startLifetime);
        particles_.push_back(particle);
    }
}

float ParticleSystem::Draw(Range range) { return random_.Range(range.min, range.max); }

}  // namespace Veltra
