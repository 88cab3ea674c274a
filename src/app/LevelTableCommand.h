#pragma once
// `ferrox level table [--seeds A-B] [--jobs N] [--markdown]`: the difficulty ramp of the
// levels the list holds, one row a level, played over the seeds by two players:
//   - the newcomer (the bot at skill 0, see AutoplayBot.h), on each level from a fresh save:
//     it never buys, so a fresh save is what it holds at any level;
//   - the regular player (the bot at its regular skill), on the whole list in order from a
//     fresh save, spending what each level brings before the next, as a real run does
//     (ListTrial; a level it gives up MaxRoundsPerLevel times ends that seed's run).
// Per level: its cubes, holes and target; for each player the share of seeds won on the
// first try, the coins the level earned (with any reward; the newcomer's also added up from
// the first level on), the ads watched (rewards taken on the result screens and upgrades
// taken for an ad), and the simulated seconds of play to the win; for the regular player
// also the seeds that won the level at all. Medians, with min-max.
//
// Every game runs in a child process of its own, --jobs of them side by side (default 4);
// the figures come from the seeds alone, so any --jobs prints the same bytes.
//
// Exit codes: 0 done; 1 the list cannot be read, or a game could not start or got stuck;
// 2 wrong arguments.

#include <string>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"

namespace Ferrox {

class LevelTableCommand {
public:
    static constexpr int MaxSeeds = 1000;
    static constexpr int MaxJobs = 64;

    explicit LevelTableCommand(CLI::App& level);
    LevelTableCommand(const LevelTableCommand&) = delete;
    LevelTableCommand& operator=(const LevelTableCommand&) = delete;

    bool Parsed() const { return table_->parsed(); }
    int Run(const AppOptions& options) const;

private:
    CLI::App* table_;
    std::string seeds_ = "1-10";
    int jobs_ = 4;
    bool markdown_ = false;
};

}  // namespace Ferrox
