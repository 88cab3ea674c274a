#pragma once
// Starts the game in an engine as a phone would: the game's object templates and scenes
// registered, then the first scene loaded, whose boot component sets everything up at the
// next frame and loads the level the save names.

namespace Veltra {
class Engine;
}

namespace Ferrox {

class GameBoot {
public:
    GameBoot() = delete;

    // False, with the reason in the log, when the first scene cannot be loaded or the game
    // it boots could not be played (see flow/GameReadiness.h).
    static bool Start(Veltra::Engine& engine);
    // For the desktop's runs, the bot's and a player's: the connection counts as there (the
    // ping always answers) unless the settings force an outcome, so a run plays the same on a
    // machine with no network, where the no-internet overlay would otherwise take every finger.
    static void AssumeOnline(Veltra::Engine& engine);
    // For the headless runs, before each frame: blocks until what the game started off the
    // main thread has handed its result to the main thread (a scene's background read, the
    // analytics SDK's dependency check), so that it arrives in the same frame however busy
    // the machine is, and the same seed plays the same run.
    static void WaitForBackgroundWork(Veltra::Engine& engine);
};

}  // namespace Ferrox
