#pragma once
// `ferrox view Screens --screen main|game|win|lose`: the whole game booted on a fresh save
// in a folder of its own (the player's save is not touched), its first level loaded, and
// then the chosen screen brought up over it: the main menu as the level opens, the game
// screen after a start, the win or lose screen as the level flow shows it at a level's end
// (with earnings of 1,250 to show, and the try's progress at the target after a win, at 87 %
// of it after a loss). A progress of the caller's choice (a percent of the target amount, as
// the goal's bar shows it) stands in for the destruction controller's before the screen
// comes, with the wall left whole. For looking at the screens at any size:
//
//     ferrox view Screens --screen win --width 1080 --height 2340 --notch --screenshot win.png
//     ferrox view Screens --screen game --progress 90 --screenshot near.png

#include <cstdint>
#include <optional>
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
    static constexpr float ShownLossProgress = 0.87f;

    ScreensView() = delete;

    // main, game, win or lose.
    static bool IsScreenName(std::string_view screen);
    // False, with the reason in the log, when the game cannot start. progress: a share of
    // the target amount (0.9 for 90 %), or the screen's own.
    static bool Start(Veltra::Engine& engine, std::string_view screen, std::optional<float> progress = {});
};

}  // namespace Ferrox
