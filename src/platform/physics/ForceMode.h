#pragma once
// How Rigidbody::AddForce treats its vector.

#include <cstdint>

namespace Veltra {

enum class ForceMode : std::uint8_t {
    // A force in newtons, for the coming physics step only: forces added before
    // a step add up, push the body for that one step (v += F / m * dt) and are
    // then cleared. Add it again every step for a lasting push.
    Force,
    // An impulse in newton seconds, applied at once: v += J / m.
    Impulse,
};

}  // namespace Veltra
