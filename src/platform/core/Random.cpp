#include "platform/core/Random.h"

#include <cmath>

#include "platform/system/Log.h"

namespace Veltra {

// Floating-point steps are kept in separate statements on purpose: a compiler may
// fuse a multiply and an add of one expression into a single instruction on some
// targets, which rounds differently and would break replays across platforms.

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    state += 0x9E37'79B9'7F4A'7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBULL;
    return z ^ (z >> 31);
}

std::uint32_t RotateLeft(std::uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

// 2^24 - 1: the largest count of steps a float spreads evenly over [0, 1].
constexpr std::uint32_t UnitSteps = 0xFF'FFFF;

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
    initialSeed_ = seed;
    // splitmix64 is a bijection of its counter, so two successive outputs are never
    // both zero: the state is never all zeros, the one state xoshiro cannot leave.
    std::uint64_t mixer = seed;
    const std::uint64_t low = SplitMix64(mixer);
    const std::uint64_t high = SplitMix64(mixer);
    state_[0] = static_cast<std::uint32_t>(low);
    state_[1] = static_cast<std::uint32_t>(low >> 32);
    state_[2] = static_cast<std::uint32_t>(high);
    state_[3] = static_cast<std::uint32_t>(high >> 32);
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const std::uint32_t shifted = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Up to 2^32 - 1 values: fits an unsigned 32-bit span, and a 64-bit sum below
    // cannot overflow for any pair of ints.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The 2^32 % span lowest draws would give the low end of the range one extra
    // chance each; redrawing them leaves every value equally likely.
    const std::uint32_t biasedBelow = (0u - span) % span;
    std::uint32_t draw = NextUInt();
    while (draw < biasedBelow) {
        draw = NextUInt();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const bool minUsable = std::isfinite(minInclusive);
    const bool maxUsable = std::isfinite(maxInclusive);
    if (!minUsable || !maxUsable) {
        Log::Warning("Random: a float range needs finite bounds; returning the finite one, or 0.");
        return minUsable ? minInclusive : (maxUsable ? maxInclusive : 0.0f);
    }
    const float low = std::fmin(minInclusive, maxInclusive);
    const float high = std::fmax(minInclusive, maxInclusive);
    // In double, so that a span as wide as the whole float range does not overflow.
    const double span = static_cast<double>(high) - static_cast<double>(low);
    const double offset = span * static_cast<double>(Value());
    const auto result = static_cast<float>(static_cast<double>(low) + offset);
    return std::fmin(std::fmax(result, low), high);
}

float Random::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>(UnitSteps); }

float Random::Signed() {
    const float doubled = 2.0f * Value();
    return doubled - 1.0f;
}

Vector2 Random::InsideUnitCircle() {
    // Rejection keeps the points uniform over the disc; about 79 % of draws are kept.
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const float xx = x * x;
        const float yy = y * y;
        if (xx + yy <= 1.0f) {
            return Vector2{x, y};
        }
    }
}

Vector3 Random::InsideUnitSphere() {
    // About 52 % of draws are kept.
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const float z = Signed();
        const float xx = x * x;
        const float yy = y * y;
        const float zz = z * z;
        const float xy = xx + yy;
        if (xy + zz <= 1.0f) {
            return Vector3{x, y, z};
        }
    }
}

Vector3 Random::OnUnitSphere() {
    // A point uniform in the ball, pushed out to the surface, is uniform on it; points
    // very near the centre are redrawn, as their direction is mostly rounding.
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float xx = p.x * p.x;
        const float yy = p.y * p.y;
        const float zz = p.z * p.z;
        const float xy = xx + yy;
        const float squared = xy + zz;
        if (squared > 1e-8f) {
            const float length = std::sqrt(squared);
            return Vector3{p.x / length, p.y / length, p.z / length};
        }
    }
}

}  // namespace Veltra
