#pragma once
// Whether the interface hides a level's holes: the game is booted on the level (a list of
// that level only) in each window shape the screens support, taken to the game screen, and
// each hole's opening is projected through the game's own camera onto the screen and laid
// against the weapon panel there. A hole mostly under the panel, or off the screen, is a
// finding of `ferrox level check`: the player cannot see the money it pays. Each shape is
// booted in a process of its own (ChildProcess.h).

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

    LevelInterfaceCheck() = delete;

    // The findings for the level file at resourcePath ("levels/cat") in the assets in use.
    static std::vector<LevelFinding> Check(const AppOptions& options, const std::string& resourcePath);
};

}  // namespace Ferrox
