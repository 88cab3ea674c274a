#pragma once
// Axes about which a rigid body may not turn. Rotation is frozen about the
// world's axes, which for a side-view game means X and Y keep a body in the
// plane and Z is its spin within it.

#include <cstdint>

namespace Veltra {

enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezeRotationX = 1 << 0,
    FreezeRotationY = 1 << 1,
    FreezeRotationZ = 1 << 2,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}

constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) { return (set & flag) == flag; }

}  // namespace Veltra
