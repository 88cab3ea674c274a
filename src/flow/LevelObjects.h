#pragma once
// The members of one level that its Level drives, filled when the level scene is built.
// Each is a handle: a member a scene leaves out, or one already destroyed, reads as empty
// and the Level skips what it would have asked of it.

#include "platform/core/Handle.h"

namespace Ferrox {

class CubeHoleManager;
class CubeViewPoint;
class DestructionController;
class Tutorial;

namespace Weapons {
class CrosshairController;
class PlayerLoader;
class SessionManager;
}  // namespace Weapons

struct LevelObjects {
    Veltra::Handle<Weapons::SessionManager> sessionManager;
    Veltra::Handle<Weapons::PlayerLoader> playerLoader;
    Veltra::Handle<CubeHoleManager> cubeHoleManager;
    Veltra::Handle<CubeViewPoint> cubeViewPoint;
    Veltra::Handle<DestructionController> destructionController;
    Veltra::Handle<Weapons::CrosshairController> crosshairController;
    // Set only in the levels that teach.
    Veltra::Handle<Tutorial> tutorial;
};

}  // namespace Ferrox
