#pragma once
// A pooled explosion effect: plays its particle system where a projectile arrived and goes
// back to the object pool once the burst has had its time (game time). An effect made of
// several bursts (a fireball, its smoke, its sparks) lists the others as layers, played
// with the first.
//
// One layer may be tinted: the shards of what was hit, thrown in the colour of the cube the
// projectile met (set at each play; the live particles of one pooled effect are all of one
// impact).
//
// The wait is kept in the effect and looked at in its frame call, which runs only while
// the effect is out of the pool: a timed routine per explosion would cost a heap
// allocation at every arrival.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/render/ParticleSystem.h"

namespace Ferrox::Weapons {

class ExplosionParticles final : public Veltra::Component {
public:
    // Authored settings: how long the effect stays out before it goes back, in seconds, and
    // its particle system (its own object's when none is set).
    float totalPlayingTime = 1.0f;
    Veltra::Handle<Veltra::ParticleSystem> particles;
    std::vector<Veltra::Handle<Veltra::ParticleSystem>> layers;
    // The layer thrown in the colour of what was hit, if any (one of the above).
    Veltra::Handle<Veltra::ParticleSystem> tinted;

    // A replay restarts the wait rather than send the effect back under the new burst.
    void Play();
    // Plays with the tinted layer in colour, fading out to it.
    void Play(const Veltra::Color& colour);

    void Update() override;
    void OnDisable() override { waiting_ = false; }

private:
    void SendToPool();

    double disappearAt_ = 0.0;
    bool waiting_ = false;
};

}  // namespace Ferrox::Weapons
