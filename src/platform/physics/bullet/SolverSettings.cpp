#include "platform/physics/bullet/SolverSettings.h"

namespace Veltra {

void SolverSettings::ApplyTo(btDiscreteDynamicsWorld& world) {
    world.getSolverInfo().m_numIterations = Iterations;
    // Bullet keeps this for every world in the process; all of ours want the same.
    gDeactivationTime = SecondsBeforeSleep;
}

}  // namespace Veltra
