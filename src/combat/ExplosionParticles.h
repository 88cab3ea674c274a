#pragma once
// A pooled explosion effect: plays its particle system where a projectile arrived and goes
// back to the object pool once the burst has had its time. An effect made of several bursts
// (a fireball, its smoke, its sparks) lists the others as layers, played with the first.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/render/ParticleSystem.h"

namespace Ferrox::Weapons {

class ExplosionParticles final : public Veltra::Component {
public:
    // Authored settings: how long the effect stays out before it goes back, in seconds, and
    // its particle system (its own object's when none is set).
    float totalPlayingTime = 1.0f;
    Veltra::Handle<Veltra::ParticleSystem> particles;
    std::vector<Veltra::Handle<Veltra::ParticleSystem>> layers;

    void Play();

private:
    Veltra::Routine Disappear();
    void SendToPool();

    Veltra::RoutineHandle disappearing_;
};

}  // namespace Ferrox::Weapons
