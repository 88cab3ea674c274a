#pragma once
// The player's choices about how a fight looks, read from the settings file each time a
// level starts (the pause menu's settings panel writes the same keys): whether hits shake
// the camera, and whether walls give way (knocked-out cubes leave the face, parts cut off
// from the floor fall). Each is an int, 1 on, anything else off. A missing key leaves the
// shake on and the collapse off: a wall that gives way pays far less with the levels as
// they are tuned now (docs/performance.md has the figures).

namespace Veltra {
class Settings;
}

namespace Ferrox {

struct PlaySettings {
    static constexpr const char* CameraShakeKey = "cameraShake";
    static constexpr const char* CollapseKey = "collapse";

    bool cameraShake = true;
    bool collapse = false;

    static PlaySettings Read(const Veltra::Settings& settings);
};

}  // namespace Ferrox
