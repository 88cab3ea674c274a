#include "combat/ExplosionParticles.h"

#include "framework/pool/ObjectPooler.h"
#include "platform/core/RoutineWaits.h"
#include "platform/core/SceneObject.h"

namespace Ferrox::Weapons {

void ExplosionParticles::Play() {
    if (!particles) particles = GetComponent<Veltra::ParticleSystem>();
    if (Veltra::ParticleSystem* system = particles.Get()) system->Play();
    for (const auto& layer : layers)
        if (Veltra::ParticleSystem* system = layer.Get()) system->Play();
    // A replay restarts the wait rather than send the effect back under the new burst.
    StopRoutine(disappearing_);
    disappearing_ = StartRoutine(Disappear());
}

Veltra::Routine ExplosionParticles::Disappear() {
    co_await Veltra::WaitForSeconds{totalPlayingTime};
    SendToPool();
}

void ExplosionParticles::SendToPool() { ObjectPool::ObjectPooler::Instance().TrySendToPool(GetSceneObject()); }

}  // namespace Ferrox::Weapons
