/*
 * Plays an effect's bursts and times its return: Play starts the particle systems and sets a
 * deadline, and Update sends the object to the pool once game time reaches it.
 */
#include "combat/ExplosionParticles.h"

#include "framework/pool/ObjectPooler.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace Ferrox::Weapons {

void ExplosionParticles::Play() {
    if (!particles) particles = GetComponent<Veltra::ParticleSystem>();
    if (Veltra::ParticleSystem* system = particles.Get()) system->Play();
    for (const auto& layer : layers) {
        if (Veltra::ParticleSystem* system = layer.Get()) system->Play();
    }
    // With a playing time of 1, a play at 12.0 ends at 13.0; a replay at 12.4 moves that to 13.4.
    disappearAt_ = Veltra::Engine::Current().GetTime().GameTime() + static_cast<double>(totalPlayingTime);
    waiting_ = true;
}

void ExplosionParticles::Play(const Veltra::Color& colour) {
    if (Veltra::ParticleSystem* system = tinted.Get()) {
        Veltra::ParticleSystem::Settings settings = system->GetSettings();
        settings.startColor = colour.WithAlpha(1.0f);
        settings.endColor = colour.WithAlpha(0.0f);
        system->SetSettings(settings);
    }
    // Comes after the new settings, so that the burst starts in the new colour.
    Play();
}

void ExplosionParticles::Update() {
    if (!waiting_ || Veltra::Engine::Current().GetTime().GameTime() < disappearAt_) return;
    // Cleared first, so one play asks for one return.
    waiting_ = false;
    SendToPool();
}

void ExplosionParticles::SendToPool() { ObjectPool::ObjectPooler::Instance().TrySendToPool(GetSceneObject()); }

}  // namespace Ferrox::Weapons
