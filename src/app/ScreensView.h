#pragma once
// `ferrox view Screens --screen main|game|win|lose`: the whole game booted on a fresh save
// in a folder of its own (the player's save is not touched), its first level loaded, and
// then the chosen screen brought up over it: the main menu as the level opens, the game
// screen after a start, the win or lose screen as the level flow shows it at a level's end
// (with earnings of 1,250 to show). For looking at the screens at any size:
//
//     ferrox view Screens --screen win --width 1080 --height 2340 --notch --screenshot win.png

#include <cstdint>
#include <string_view>

namespace Veltra {
class Engine;
}

namespace Ferrox {

class ScreensView {
public:
    static constexpr const char* SceneName = "Screens";
    // Enough frames for the boot, the level's load, the screen's entrance and, on the win
    // screen, the first confetti.
    static constexpr std::int64_t ScreenshotFrames = 150;
    static constexpr int ShownEarnings = 1250;
    static constexpr int ShownMoney = 480;

    ScreensView() = delete;

    // main, game, win or lose.
    static bool IsScreenName(std::string_view screen);
    // False, with the reason in the log, when the game cannot start.
    static bool Start(Veltra::Engine& engine, std::string_view screen);
};

}  // namespace Ferrox
