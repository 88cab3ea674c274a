#pragma once
// The engine's one source of random numbers.
//
// The generator (xoshiro128**, its state filled from the seed by splitmix64) and
// every mapping onto ranges are written out here rather than taken from the
// standard library, whose distributions differ between implementations: a seed
// has to replay the same run on every compiler, library and platform.
// Not thread-safe: draws change the state, and their order is the replay.

#include <array>
#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Veltra {

class Random {
public:
    // Used when the host does not choose a seed.
    static constexpr std::uint64_t DefaultSeed = 0x5EED'F3A0'0C0F'FEE5ULL;

    explicit Random(std::uint64_t seed = DefaultSeed);

    // Restarts the sequence: afterwards the draws repeat those of a new Random(seed).
    void Seed(std::uint64_t seed);
    // The seed given at construction or to the last Seed() call.
    std::uint64_t InitialSeed() const { return initialSeed_; }

    // The raw generator output, uniform over all 32-bit values.
    std::uint32_t NextUInt();

    // Uniform in [minInclusive, maxExclusive), without modulo bias. An empty range
    // (maxExclusive <= minInclusive) returns minInclusive and draws nothing.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [a, b]; the bounds may come in either order. A NaN or infinite
    // bound is logged and the other bound (or 0) is returned.
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float Value();

    // Uniform over the disc of radius 1: magnitude <= 1.
    Vector2 InsideUnitCircle();
    // Uniform over the ball of radius 1: magnitude <= 1.
    Vector3 InsideUnitSphere();
    // Uniform over the sphere's surface: magnitude 1 up to float rounding.
    Vector3 OnUnitSphere();

private:
    // Uniform in [-1, 1].
    float Signed();

    std::uint64_t initialSeed_ = DefaultSeed;
    std::array<std::uint32_t, 4> state_{};
};

}  // namespace Veltra
