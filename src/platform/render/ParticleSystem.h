#pragma once
// A burst of small particles (sparks, dust, debris) simulated on game time.
//
// Play() emits burstCount particles at once from the object's position, each
// flying off in a random direction at a random start speed, with a random size
// and lifetime, pulled by gravity, its colour going from startColor to endColor
// over its life. A looping system bursts again every duration seconds until
// Stop(). A system with an emission rate also sheds particles steadily while it
// plays (until Stop(), looping or not), spread along the way its object moved since the last frame: the smoke
// trail of something in flight. The simulation is game data and runs headless as
// well; the renderer draws each particle as a small cube of its size now.
//
// Particles live in world space: once out, they stay where they were thrown,
// whatever the object does. Switching the object off clears them, so a pooled
// effect comes back clean. Once the particle list has grown to what an effect
// needs, playing it again allocates nothing.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Veltra {

class ParticleSystem final : public Component {
public:
    // A value drawn uniformly from [min, max].
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };

    struct Settings {
        int burstCount = 20;
        // Seconds between bursts of a looping system; how long one cycle lasts.
        float duration = 1.0f;
        Range startSpeed{2.0f, 5.0f};
        Range startSize{0.1f, 0.25f};
        Range startLifetime{0.5f, 1.0f};
        Vector3 gravity{0.0f, -9.81f, 0.0f};
        Color startColor = Color::White();
        Color endColor = Color::White().WithAlpha(0.0f);
        // A velocity every particle starts with on top of its random one, in the
        // object's own axes: (0, 0, 6) throws a burst forward, out of a muzzle.
        Vector3 emitVelocity{0.0f, 0.0f, 0.0f};
        // Particles a second shed along the object's path while it plays.
        float emissionRate = 0.0f;
        // Each particle's size at its death, as a multiple of its start size:
        // above 1 smoke billows, below 1 sparks burn down.
        float endSizeScale = 1.0f;
        // The share of its speed a particle loses each second (0 none), so a
        // fireball bursts out and then hangs.
        float drag = 0.0f;
        bool looping = false;
        // Plays by itself before its first frame, whatever was set after it was added.
        bool playOnStart = false;
    };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size = 0.0f;
        float age = 0.0f;
        float lifetime = 0.0f;
    };

    const Settings& GetSettings() const { return settings_; }
    // Negative counts, durations, speeds, sizes and lifetimes count as 0;
    // a range given max first is turned round.
    void SetSettings(const Settings& settings);

    // Bursts now and (looping) every duration from now on. Playing again
    // restarts the cycle; particles already flying go on.
    void Play();
    // No more bursts; clear also removes the particles in flight.
    void Stop(bool clear = false);
    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    const std::vector<Particle>& Particles() const { return particles_; }
    // The particle's colour now, from startColor at birth to endColor at death.
    Color ColorOf(const Particle& particle) const;
    // The particle's size now, from its start size to endSizeScale times it.
    float SizeOf(const Particle& particle) const;

    // Advances the simulation by seconds of game time; Update does it each frame.
    void Simulate(float seconds);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Burst();
    void Emit(float seconds);
    Particle NewParticle(const Vector3& position);
    float Draw(Range range);

    Settings settings_;
    std::vector<Particle> particles_;
    Random random_;
    // Game time since the last burst.
    float sinceBurst_ = 0.0f;
    // Particles owed to the emission rate, and where the object was when they
    // were last paid; none after a switch-on, so a pooled object moved while off
    // draws no trail from its old place.
    float emissionDebt_ = 0.0f;
    Vector3 lastEmitPosition_;
    bool hasEmitPosition_ = false;
    bool emitting_ = false;
};

}  // namespace Veltra
