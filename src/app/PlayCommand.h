#pragma once
// `ferrox play`: the game in a window, from the main menu, played with the mouse or a
// touch screen; with --bot the bot (AutoplayBot) plays it through the same screens and
// touches, for a player to watch.
//
//   ferrox play [--bot]                         until the window is closed
//   ferrox play [--bot] --frames N              N frames, then exits (smoke tests)
//   ferrox play [--bot] --screenshot FILE.png   writes the last of --frames N (default 600) frames
//
// The ad stand-in behaves as the settings say, or as these flags say for this run:
//   --ads-fill RATE (0 to 1)  --ads-fail-load  --ads-fail-show  --ads-init succeed|fail|never
//
// The game saves when the window goes to the background (minimised, or the focus lost) and
// when it closes, as on a phone, in the data folder's save; the next launch goes on from
// there. --seed and --data-dir work as for every command; --skill as for autoplay.
//
// Exit codes: 0 done (the window closed, or the frames ran); 1 the game could not start, or
// the screenshot could not be written; 2 wrong arguments; 3 no window could be opened.

#include <cstdint>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"

namespace Veltra {
class Engine;
}

namespace Ferrox {

class PlayCommand {
public:
    static constexpr std::int64_t DefaultScreenshotFrames = 600;

    explicit PlayCommand(CLI::App& app);
    PlayCommand(const PlayCommand&) = delete;
    PlayCommand& operator=(const PlayCommand&) = delete;

    bool Parsed() const { return play_->parsed(); }
    int Run(const AppOptions& options) const;

private:
    // The ad stand-in with the settings' behaviour and this run's flags over it.
    void UseAds(Veltra::Engine& engine) const;

    CLI::App* play_;
    bool bot_ = false;
    float skill_ = 0.8f;
    std::string screenshot_;
    std::int64_t frames_ = 0;
    int width_ = 1280;
    int height_ = 720;
    std::optional<float> adsFill_;
    bool adsFailLoad_ = false;
    bool adsFailShow_ = false;
    std::string adsInit_;
};

}  // namespace Ferrox
