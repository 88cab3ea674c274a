#pragma once
// Whether the interface hides a level's holes, wall or mecha: the game is booted on the
// level (a list of that level only) in each window shape the screens support, taken to the
// game screen, and each hole's opening is projected through the game's own camera onto the
// screen and laid against the weapon panel there, and the wall's and the mecha's boxes
// against the part of the screen the game screen's widgets leave free. A hole mostly under
// the panel, or off the screen, or a wall or mecha not wholly in the free part, is a
// finding of `ferrox level check`: the player cannot see the money it pays, or what to aim
// at. Each shape is booted in a process of its own (ChildProcess.h).

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "destruction/LevelCheck.h"

namespace Ferrox {

class LevelInterfaceCheck {
public:
    struct Shape {
        int width;
        int height;
        // A phone's notch and home bar cut from the window.
        bool notch;
    };
    // 16:9 on a desktop, and a phone in both orientations.
    static constexpr Shape Shapes[] = {{1280, 720, false}, {1080, 2340, true}, {2340, 1080, true}};
    // A hole this much under the panel or more counts as hidden.
    static constexpr float HiddenShare = 0.5f;
    // The wall and the mecha must show this much inside the part of the screen the
    // interface leaves free (a sliver of slack for the camera's glide).
    static constexpr float ShownShare = 0.98f;

    LevelInterfaceCheck() = delete;

    // The findings for the level file at resourcePath ("levels/cat") in the assets in use.
    static std::vector<LevelFinding> Check(const AppOptions& options, const std::string& resourcePath);
};

}  // namespace Ferrox
