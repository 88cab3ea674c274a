#pragma once
// Private to the physics module (includes Bullet): the solver settings of the
// game's Bullet world, given to RawBulletScene too so that the benchmarks
// compare like with like.
//
// Bullet's defaults are made for few bodies; the game's scenes have hundreds
// of loose cubes touching at once (a block of a wall knocked loose, a pile on
// the floor), where the solver and the time before a pile sleeps are most of a
// step. With half the default iterations and half the default wait before
// sleeping, a step there costs about a fifth less and a pile sleeps sooner,
// while the cubes fly, land and pile up the same to the eye (docs/performance.md's
// physics performance section has the figures).

#include <btBulletDynamicsCommon.h>

namespace Veltra {

class SolverSettings {
public:
    SolverSettings() = delete;

    // Bullet's default is 10.
    static constexpr int Iterations = 5;
    // Seconds a body (and every body touching it) must stay slow before it
    // sleeps; Bullet's default is 2.
    static constexpr float SecondsBeforeSleep = 1.0f;

    static void ApplyTo(btDiscreteDynamicsWorld& world);
};

}  // namespace Veltra
