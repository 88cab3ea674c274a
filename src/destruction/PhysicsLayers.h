#pragma once
// The physics layers the game gives a meaning to, written down in one place.
//
// A wall's cubes stand on ActiveCube while they can still be hit; a cube whose health
// is used up moves to FallingCube at once, before it moves at all, so the projectiles'
// rays (whose mask holds ActiveCube and not FallingCube) stop seeing it, while the
// holes' triggers react to FallingCube. Levels may author other numbers in their
// cube configuration; these are the defaults and the shipped levels' choice.

#include <cstdint>

namespace Ferrox::PhysicsLayers {

// Everything that has no other layer: floors, props.
inline constexpr int Default = 0;
// Cubes that projectiles can still hit.
inline constexpr int ActiveCube = 8;
// Cubes knocked out of the wall (doomed, loose or swallowed).
inline constexpr int FallingCube = 9;

// The one-bit mask of a layer, as ray casts take it; 0 outside 0..31.
constexpr std::int32_t MaskOf(int layer) {
    return layer >= 0 && layer < 32 ? static_cast<std::int32_t>(std::uint32_t{1} << layer) : 0;
}

// What a projectile's targeting ray sees.
inline constexpr std::int32_t ProjectileTargets = MaskOf(ActiveCube);

}  // namespace Ferrox::PhysicsLayers
