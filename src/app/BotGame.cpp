/*
 * Boots an engine on a temporary folder and steps it with the bot's input until the caller's done
 * says so. The caller's prepare runs before the engine exists, so what it writes is there at boot;
 * finish runs while engine and bot are still alive. The folder is declared first and so outlives
 * the engine that works in it.
 */
#include "app/BotGame.h"

#include <fmt/format.h>

#include "app/AutoplayCommand.h"
#include "app/GameBoot.h"
#include "app/RunFolder.h"
#include "platform/core/Engine.h"
#include "platform/system/TerminationSignals.h"

namespace Ferrox {

bool BotGame::Play(const AppOptions& options, std::uint64_t seed, float skill, const Steps& steps,
                   std::string& error) {
    const RunFolder folder;
    if (folder.Path().empty()) {
        error = "no temporary data folder could be made";
        return false;
    }
    if (steps.prepare && !steps.prepare(folder.Path(), error)) return false;
    AppOptions own = options;
    own.dataDir = folder.Path();
    own.seed = seed;
    Veltra::Engine engine(own.ToEngineOptions());
    AutoplayBot bot(seed, skill);
    engine.SetInputSource(&bot.Input());
    GameBoot::AssumeOnline(engine);
    if (!GameBoot::Start(engine)) {
        error = "the game could not start (see the lines above)";
        return false;
    }
    double sinceLevel = 0.0;
    std::size_t finished = 0;
    while (!steps.done(bot)) {
        if (Veltra::TerminationSignals::Requested()) {
            error = "stopped by a signal";
            return false;
        }
        // Simulated time, not wall time: 60 frames add one second however fast they run.
        if (sinceLevel > AutoplayCommand::StuckSimulatedSeconds) {
            error = fmt::format("no level was done in {:.0f} simulated seconds; the bot is stuck (seed {})",
                                AutoplayCommand::StuckSimulatedSeconds, seed);
            return false;
        }
        GameBoot::WaitForBackgroundWork(engine);
        bot.BeforeFrame(engine);
        engine.StepFrame(FrameSeconds);
        sinceLevel += FrameSeconds;
        // A change in the number of finished levels restarts the stuck clock, so the limit applies
        // between levels and not to the whole game.
        if (bot.Finished().size() != finished) {
            finished = bot.Finished().size();
            sinceLevel = 0.0;
        }
    }
    if (steps.finish) steps.finish(engine, bot);
    return true;
}

}  // namespace Ferrox
