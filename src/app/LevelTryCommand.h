#pragma once
// `ferrox level try FILE [--seeds A-B] [--skill 0..1] [--veteran] [--json]`: how one level
// file plays. The bot plays it once per seed, from a fresh save each time (or the practiced
// one of --veteran: the small mecha with every weapon at its top upgrade, see LevelTrial.h),
// in a data folder of its own that is removed after, so the player's game is never touched.
// The file need not be in the list of levels: the game is booted on a copy of the assets
// whose list holds only this file (LevelTrialAssets), which is played as the level. Its
// picture is found as the file names it, in the assets folder in use (--assets-dir).
//
// Each seed plays the level until it is won or lost AutoplayBot::MaxTries times. Reported,
// over the seeds: the share won; the tries; per hole (left to right, by its centre across
// the floor) the coins it paid in the last try at the level's cube cost, before any reward
// multiplies them; the loose cubes, knocked out in the last try and paid for by no hole (they
// lie on the floor, fell off its edge, or were still in the air as the try ended); and the
// simulated seconds of play to the win (all tries, won seeds only). Medians, with min-max.
//
// stdout: a table, one line per seed and the summary; with --json one JSON object instead:
//   {"level":"Heart","file":"...","seeds":[1,2],"skill":0.8,"veteran":false,"played":2,
//    "wins":2,"winRate":1.0,"tries":{"median":1,"min":1,"max":1},
//    "holes":[{"x":12,"coins":{"median":40,"min":38,"max":42}}],"looseCubes":{...},
//    "winSeconds":{...} (null with no win),
//    "runs":[{"seed":1,"result":"win","tries":1,"holeCoins":[40],"looseCubes":12,
//             "simSeconds":12.35},...]}
// The same file, seeds, skill and save print the same bytes. The game's warnings go to stderr.
//
// Seeds: "A-B" (from A to B), or one number; at most MaxSeeds. Skill as autoplay's
// (default 0.8).
//
// Exit codes: 0 done (also when the level is never won); 1 the file is missing, no level
// file, or cannot be played (its picture is missing or too large), or the bot got stuck;
// 2 wrong arguments (e.g. --seeds 5-1).

#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"
#include "app/AutoplayBot.h"

namespace Ferrox {

class LevelTryCommand {
public:
    static constexpr int MaxSeeds = 1000;

    explicit LevelTryCommand(CLI::App& level);
    LevelTryCommand(const LevelTryCommand&) = delete;
    LevelTryCommand& operator=(const LevelTryCommand&) = delete;

    bool Parsed() const { return try_->parsed(); }
    int Run(const AppOptions& options) const;

private:
    CLI::App* try_;
    std::string file_;
    std::string seeds_ = "1-5";
    float skill_ = AutoplayBot::RegularSkill;
    bool veteran_ = false;
    bool json_ = false;
};

}  // namespace Ferrox
