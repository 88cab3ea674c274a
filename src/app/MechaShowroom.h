#pragma once
// The scene Mechas: the nine mecha models on three tiers, one tier per weapon kind (miniguns
// at the top, cannons in the middle, rocket launchers at the bottom), small, medium and
// large from left to right. Each idles and fires its near (right) arm at a target panel in
// its lane at its weapon's pace, with the projectile kind of its size (upgrade 01 on the
// small body, 02 on the medium, 03 on the large), so recoil, muzzle flashes, projectiles and
// both explosions can be looked at together.

namespace Veltra {
class SceneManager;
}

namespace Ferrox {

class MechaShowroom {
public:
    static constexpr const char* SceneName = "Mechas";
    static void Register(Veltra::SceneManager& scenes);
};

}  // namespace Ferrox
