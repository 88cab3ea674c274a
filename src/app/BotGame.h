#pragma once
// One headless game the bot plays for the designers' commands (level try, level table), in
// a data folder of its own that goes away with it: the engine booted on that folder, the bot
// at the wheel, frames of a sixtieth of a second until the caller has what it came for.
// It gives up, with a line saying why, on a signal, or when no level has been done for
// AutoplayCommand::StuckSimulatedSeconds of play.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/AppOptions.h"
#include "app/AutoplayBot.h"

namespace Veltra {
class Engine;
}

namespace Ferrox {

class BotGame {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    struct Steps {
        // Before the engine starts: whatever the folder must hold (a save). False, with error
        // set, stops the game there. May be empty.
        std::function<bool(const std::filesystem::path& folder, std::string& error)> prepare;
        // Asked before each frame: whether the game has gone far enough.
        std::function<bool(const AutoplayBot& bot)> done;
        // Once done, while the engine still runs: reads what the caller needs of it.
        std::function<void(Veltra::Engine& engine, const AutoplayBot& bot)> finish;
    };

    BotGame() = delete;

    // False, with error set, when the game could not start or gave up.
    static bool Play(const AppOptions& options, std::uint64_t seed, float skill, const Steps& steps,
                     std::string& error);
};

}  // namespace Ferrox
