#pragma once
// The members of one level that its Level drives, filled when the level scene is built.
// Each is a handle: a member a scene leaves out, or one already destroyed, reads as empty
// and the Level skips what it would have asked of it.

#include "platform/core/Handle.h"

namespace Ferrox {

class CubeViewPoint;
class DestructionController;
class Tutorial;

struct LevelObjects {
    Veltra::Handle<CubeViewPoint> cubeViewPoint;
    Veltra::Handle<DestructionController> destructionController;
    // Set only in the levels that teach.
    Veltra::Handle<Tutorial> tutorial;
};

}  // namespace Ferrox
