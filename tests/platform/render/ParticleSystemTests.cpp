// Particle bursts on game time: how many, where they go, how their colour runs
// over their life, looping and stopping.

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/math/MathMatchers.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"
#include "support/HeapAllocations.h"

namespace Veltra {
namespace {

// Each test starts with a system that has its settings but has not been played. To vary one, a
// test changes a field of settings and hands the whole struct to SetSettings again.
class ParticleSystemTest : public Testing::EngineFixture {
protected:
    // Members are initialised in the order they are declared, so object has to stay declared
    // before system, which is added to it.
    ParticleSystemTest() : object(MainScene().CreateObject("Sparks")), system(object.AddComponent<ParticleSystem>()) {
        object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        settings.burstCount = 30;
        settings.duration = 1.0f;
        settings.startSpeed = {2.0f, 4.0f};
        settings.startSize = {0.1f, 0.3f};
        // Equal ends give every particle a life of exactly one second, so the tests below can name
        // the moment of death and the exact colour at an age.
        settings.startLifetime = {1.0f, 1.0f};
        settings.gravity = Vector3::Zero();
        settings.startColor = Color::Yellow();
        settings.endColor = Color::Red().WithAlpha(0.0f);
        system.SetSettings(settings);
    }

    SceneObject& object;
    ParticleSystem& system;
    ParticleSystem::Settings settings;
};

TEST_F(ParticleSystemTest, NothingHappensBeforePlay) {
    Step(10);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, PlayBurstsEveryParticleAtOnceFromTheObjectWithinTheRanges) {
    system.Play();
    ASSERT_EQ(system.Particles().size(), 30u);
    for (const auto& particle : system.Particles()) {
        EXPECT_EQ(particle.position, (Vector3{1.0f, 2.0f, 3.0f}));
        // The length is worked out from three rounded components, so it may land a hair outside
        // the range; the size is compared without such slack.
        EXPECT_GE(particle.velocity.Magnitude(), 2.0f - 1e-4f);
        EXPECT_LE(particle.velocity.Magnitude(), 4.0f + 1e-4f);
        EXPECT_GE(particle.size, 0.1f);
        EXPECT_LE(particle.size, 0.3f);
    }
    EXPECT_FALSE(system.IsEmitting()) << "a burst that does not loop is over once it is out";
    EXPECT_TRUE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesFlyStraightWithoutGravityAndFallWithIt) {
    system.Play();
    // A copy, not a reference, because Simulate changes the particle in the list. After half of a
    // one-second life nothing has died, so index 0 is still the same particle.
    const auto start = system.Particles()[0];
    system.Simulate(0.5f);
    EXPECT_THAT(system.Particles()[0].position, Testing::IsNearVector(start.position + start.velocity * 0.5f, 1e-4f));

    settings.gravity = {0.0f, -10.0f, 0.0f};
    system.SetSettings(settings);
    // Clears the first burst, so that index 0 after the next Play is a particle thrown under the
    // new gravity.
    system.Stop(true);
    system.Play();
    const auto thrown = system.Particles()[0];
    system.Simulate(0.25f);
    // A quarter of a second at -10 per second changes the upward speed by -2.5.
    EXPECT_NEAR(system.Particles()[0].velocity.y, thrown.velocity.y - 2.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, TheColourRunsFromStartToEndOverEachLife) {
    system.Play();
    const auto& particle = system.Particles()[0];
    EXPECT_EQ(system.ColorOf(particle), Color::Yellow());
    system.Simulate(0.5f);
    const Color half = system.ColorOf(system.Particles()[0]);
    // Yellow (1, 1, 0, 1) runs to red with alpha 0, so halfway red stays 1 while green and alpha
    // have both dropped to 0.5.
    EXPECT_FLOAT_EQ(half.r, 1.0f);
    EXPECT_FLOAT_EQ(half.g, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    // Brings the age to 0.99 s, where alpha is 1 - 0.99 = 0.01. A full second would end the
    // particle and leave no index 0 to look at.
    system.Simulate(0.49f);
    EXPECT_NEAR(system.ColorOf(system.Particles()[0]).a, 0.01f, 1e-4f);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifeOnGameTime) {
    system.Play();
    Step(30);  // half a second
    EXPECT_EQ(system.Particles().size(), 30u);
    // 61 frames in all, one more than a second holds, so that rounding in the summed frame times
    // cannot leave a particle just short of its end.
    Step(31);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, StoppedGameTimeFreezesParticles) {
    system.Play();
    GetEngine().GetTime().SetTimeScale(0.0f);
    // Two seconds of frames, twice the particles' life. With game time stopped the age must stay
    // exactly zero, not merely small.
    Step(120);
    EXPECT_EQ(system.Particles().size(), 30u);
    EXPECT_EQ(system.Particles()[0].age, 0.0f);
}

TEST_F(ParticleSystemTest, ALoopingSystemBurstsEveryDurationUntilStopped) {
    settings.looping = true;
    // Longer than the 3.2 s simulated below, so no particle dies by itself and the counts show
    // bursts alone.
    settings.startLifetime = {5.0f, 5.0f};
    system.SetSettings(settings);
    system.Play();
    system.Simulate(0.6f);
    EXPECT_EQ(system.Particles().size(), 30u);
    // Reaches 1.2 s. Bursts fall at 0 and at 1.0 s, so exactly one more has come out: 30 + 30 =
    // 60.
    system.Simulate(0.6f);
    EXPECT_EQ(system.Particles().size(), 60u);
    system.Stop();
    system.Simulate(2.0f);
    EXPECT_EQ(system.Particles().size(), 60u) << "stopping ends the bursts, not the particles in flight";
    system.Stop(true);
    EXPECT_TRUE(system.Particles().empty());
}

// A negative count becomes 0, a range given the wrong way round (6 to 2) is swapped to 2 to 6, and
// negative sizes are raised to 0. GetSettings already shows the corrected values before Play.
TEST_F(ParticleSystemTest, BadSettingsAreMadeUsable) {
    ParticleSystem::Settings bad;
    bad.burstCount = -5;
    bad.startSpeed = {6.0f, 2.0f};
    bad.startSize = {-1.0f, -0.5f};
    system.SetSettings(bad);
    EXPECT_EQ(system.GetSettings().burstCount, 0);
    EXPECT_EQ(system.GetSettings().startSpeed.min, 2.0f);
    EXPECT_EQ(system.GetSettings().startSpeed.max, 6.0f);
    EXPECT_EQ(system.GetSettings().startSize.max, 0.0f);
    system.Play();
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(ParticleSystemTest, PlayOnStartBurstsBeforeTheFirstFrameWithTheSettingsGivenAfterAdding) {
    settings.playOnStart = true;
    system.SetSettings(settings);
    // Setting playOnStart does not burst on the spot; the burst waits for the first step. That is
    // what lets settings handed over after AddComponent still count.
    EXPECT_TRUE(system.Particles().empty());
    Step();
    EXPECT_EQ(system.Particles().size(), 30u);
}

TEST_F(ParticleSystemTest, AThrowAddsAVelocityInTheObjectsOwnAxes) {
    // No speed of its own, so the particle's random direction adds nothing and only the throw is
    // measured.
    settings.startSpeed = {0.0f, 0.0f};
    settings.emitVelocity = {0.0f, 0.0f, 6.0f};
    system.SetSettings(settings);
    // A quarter turn about the y axis carries the object's own z axis onto the world's x axis, so
    // the throw of (0, 0, 6) must come out as (6, 0, 0).
    object.GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    system.Play();
    EXPECT_THAT(system.Particles()[0].velocity, Testing::IsNearVector(Vector3{6.0f, 0.0f, 0.0f}, 1e-4f));
}

TEST_F(ParticleSystemTest, SizeRunsToItsEndScaleAndDragSlowsParticles) {
    settings.endSizeScale = 3.0f;
    settings.drag = 2.0f;
    system.SetSettings(settings);
    system.Play();
    const auto start = system.Particles()[0];
    system.Simulate(0.5f);
    const auto& half = system.Particles()[0];
    // The scale runs from 1 to 3 over the life, so at half of it the size is 1 + (3 - 1) * 0.5 = 2
    // times the start.
    EXPECT_NEAR(system.SizeOf(half), start.size * 2.0f, 1e-4f);
    // Drag 2 over 0.5 s leaves exp(-1), about 0.37 of the speed. The half second is simulated in
    // one call, where a plain 1 - 2 * 0.5 would have stopped the particle dead.
    EXPECT_NEAR(half.velocity.Magnitude(), start.velocity.Magnitude() * std::exp(-1.0f), 1e-3f);
}

TEST_F(ParticleSystemTest, AnEmitterShedsItsRateAlongThePathUntilStopped) {
    settings.burstCount = 0;
    // 100 a second over 0.1 s gives ten particles for each of the two Simulate calls.
    settings.emissionRate = 100.0f;
    settings.startSpeed = {0.0f, 0.0f};
    settings.startLifetime = {5.0f, 5.0f};
    system.SetSettings(settings);
    system.Play();
    system.Simulate(0.1f);
    object.GetTransform().SetPosition({11.0f, 2.0f, 3.0f});
    system.Simulate(0.1f);
    ASSERT_EQ(system.Particles().size(), 20u);
    // Particles 10 to 19 were shed while the object went from x = 1 to x = 11, so they lie one
    // unit apart: index 10 at x = 2, index 19 at x = 11. Without this spreading they would all sit
    // at the new position.
    for (std::size_t i = 10; i < 20; ++i) {
        EXPECT_NEAR(system.Particles()[i].position.x, 1.0f + static_cast<float>(i - 9), 1e-3f) << "spread evenly";
    }
    system.Stop();
    system.Simulate(0.5f);
    EXPECT_EQ(system.Particles().size(), 20u);
}

TEST_F(ParticleSystemTest, SwitchingOffClearsTheParticlesAndAMoveWhileOffDrawsNoTrail) {
    settings.emissionRate = 100.0f;
    settings.startLifetime = {5.0f, 5.0f};
    system.SetSettings(settings);
    system.Play();
    system.Simulate(0.1f);
    object.SetActive(false);
    EXPECT_TRUE(system.Particles().empty());
    object.GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
    object.SetActive(true);
    system.Simulate(0.05f);
    // Had the position from before the switch-off been kept, particles would be strewn between x =
    // 1 and x = 50. The slack of 1 leaves room for flight: at most 4 * 0.05 = 0.2 from the start
    // speed.
    for (const auto& particle : system.Particles()) EXPECT_NEAR(particle.position.x, 50.0f, 1.0f);
}

TEST_F(ParticleSystemTest, BurstsOverParticlesInFlightStopAllocatingOnceTheListHasGrown) {
    // With a shot every 0.07 s and lives of up to a second, as many as 15 bursts overlap, which is
    // 450 particles. The uneven lives make them die out of order.
    settings.startLifetime = {0.1f, 1.0f};
    system.SetSettings(settings);
    const auto fight = [this] {
        for (int shot = 0; shot < 200; ++shot) {
            system.Play();
            system.Simulate(0.07f);
        }
    };
    fight();
    // Where allocations cannot be counted, a count of zero would prove nothing.
    ASSERT_TRUE(Testing::HeapAllocationsCanBeCounted());
    // Made after the first run, so the growth of the list during that run is not counted.
    Testing::HeapAllocationCount count;
    fight();
    EXPECT_EQ(count.Count(), 0u);
}

// A pooled effect is set up when the pool is built and first played in the middle of a
// fight: its first burst, and a looping trail's whole life, find their room made.
TEST_F(ParticleSystemTest, TheFirstPlayAfterTheSettingsAllocatesNothing) {
    struct Case {
        bool looping;
        float emissionRate;
    };
    for (const Case c : {Case{false, 0.0f}, Case{true, 0.0f}, Case{false, 40.0f}}) {
        settings.looping = c.looping;
        settings.duration = 0.25f;
        settings.emissionRate = c.emissionRate;
        settings.startLifetime = {0.5f, 1.0f};
        // A new component for each case, so that no room made by an earlier case can hide an
        // allocation.
        ParticleSystem& fresh = MainScene().CreateObject("Fresh").AddComponent<ParticleSystem>();
        fresh.SetSettings(settings);
        ASSERT_TRUE(Testing::HeapAllocationsCanBeCounted());
        // Counting begins after SetSettings and before Play: the room has to be made when the
        // settings are given.
        Testing::HeapAllocationCount count;
        fresh.Play();
        std::size_t most = 0;
        // Two seconds at 60 frames a second, twice the longest life, so a looping system gets to
        // its fullest within the count.
        for (int frame = 0; frame < 120; ++frame) {
            fresh.GetTransform().SetPosition({0.05f * static_cast<float>(frame), 0.0f, 0.0f});
            fresh.Simulate(1.0f / 60.0f);
            most = std::max(most, fresh.Particles().size());
        }
        EXPECT_EQ(count.Count(), 0u) << "looping " << c.looping << ", rate " << c.emissionRate;
        // Guards against passing for the wrong reason: a system that emitted nothing would not
        // allocate either.
        EXPECT_GE(most, static_cast<std::size_t>(settings.burstCount));
    }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameBurst) {
    system.Play();
    // Taken by value, because Restart ends the scene that object and system refer to. Neither may
    // be used after it; settings belongs to the fixture and lives on.
    const Vector3 first = system.Particles()[3].velocity;
    Restart();
    auto& again = MainScene().CreateObject("Sparks").AddComponent<ParticleSystem>();
    again.SetSettings(settings);
    again.Play();
    EXPECT_EQ(again.Particles()[3].velocity, first);
}

}  // namespace
}  // namespace Veltra
