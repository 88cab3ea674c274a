#pragma once
// `ferrox autoplay`: the game with no window, played by the bot, level after level.
//
//   ferrox autoplay [--levels N] [--seed S] [--skill 0..1] [--speed max|real] [--report]
//                   [--data-dir DIR]
//
// Boots the real first scene from the data folder's save (a fresh folder: a new player)
// and lets the bot play N levels, a level being done when it is won or lost AutoplayBot::
// MaxTries times. After each level the game is sent to the background and back, so it
// saves as on a phone, before the level's line is printed (a printed level is a saved one),
// and once more at the end. SIGTERM, SIGINT and SIGHUP end the run as the window's close
// ends a game: it saves, prints the summary and exits 0.
//
// stdout: one JSON line per level (money: what the level earned, with any reward; bought:
// what the bot bought in the main menu before it; rewards: what its ads granted), then a
// summary line (earned: the levels' money together; currentLevel, money, mecha and
// upgrades: what the save file holds at the end, read back from it):
//   {"level":0,"scene":"Heart","result":"win","tries":1,"shots":84,"destruction":0.9123,
//    "money":40,"simSeconds":12.35,"bought":[],"rewards":["RewardMultiplierX3"]}
//   {"summary":true,"levels":3,"wins":3,"losses":0,"earned":310,"simSeconds":40.12,
//    "currentLevel":3,"money":150,"mecha":"Small","upgrades":{"Small":{"Minigun":1,...},...}}
// The same seed and save print the same bytes on any machine: wall-clock figures go to
// stderr only, with the progress lines ("level 0 Heart: win in 1 try, 12.4 s simulated,
// 310 ms"). --report adds the benchmark's figures on stderr: simulated seconds per
// wall-clock second for each level and overall, the time from start to the first level's
// main menu, and the peak memory.
//
// --speed real runs at the pace of a real player (60 frames a second) instead of as fast
// as the machine allows.
//
// Exit codes: 0 done; 1 the game could not start (a broken first scene or level file), the
// bot got stuck (no level finished in the time a level could take), or the last save failed
// (a full disk, a data folder that cannot be made); 2 wrong arguments.

#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"
#include "app/AutoplayBot.h"

namespace Ferrox {

class AutoplayCommand {
public:
    // A level that takes longer than this much simulated time has got the bot stuck.
    static constexpr double StuckSimulatedSeconds = 900.0;

    explicit AutoplayCommand(CLI::App& app);
    AutoplayCommand(const AutoplayCommand&) = delete;
    AutoplayCommand& operator=(const AutoplayCommand&) = delete;

    bool Parsed() const { return autoplay_->parsed(); }
    int Run(const AppOptions& options) const;

private:
    CLI::App* autoplay_;
    int levels_ = 3;
    float skill_ = AutoplayBot::RegularSkill;
    std::string speed_ = "max";
    bool report_ = false;
};

}  // namespace Ferrox
