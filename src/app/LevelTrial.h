#pragma once
// One seed of a level played by the bot, for the level designer's commands: the real game
// boots, in a child process, from a data folder of its own (made for the run and removed after it, never the
// player's) and the bot plays the first level the assets in use list until that level is done
// (won, or lost AutoplayBot::MaxTries times). LevelTrialAssets makes a list of one level.
//
// The save is new, or with veteran the practiced one below, built here rather than kept as a
// file, so it follows the upgrade configuration's names.
//
// Veteran: the small mecha with all three weapons at upgrade level 4, its top, the tutorial
// done and no money. That is what the regular bot (autoplay, seed 1) holds on reaching the
// seventh shipped level, Castle: it buys every weapon up before it can afford the medium
// mecha. A level the designer means for the later game is tried more fairly with it than
// with the starting minigun.
//
// The same seed, skill and save play the same game.

#include <cstdint>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/AutoplayBot.h"

namespace Ferrox {

struct ProjectData;

// Where the level's wall and mecha stand, read from the level as it was played.
struct LevelTrialStage {
    float wallMinX = 0.0f;
    float wallMaxX = 0.0f;
    // The cubes' centres.
    float wallMinY = 0.0f;
    float wallMaxY = 0.0f;
    // The centres of the wall's bottom row, across.
    float bottomRowMinX = 0.0f;
    float bottomRowMaxX = 0.0f;
    float spawnX = 0.0f;
    int cubes = 0;
};

struct LevelTrialRun {
    AutoplayLevelRecord record;
    LevelTrialStage stage;
};

class LevelTrial {
public:
    static constexpr int VeteranUpgradeLevel = 4;

    LevelTrial() = delete;

    // nullopt, with the reason in error, when the game could not start, the level never
    // came, or the bot got stuck.
    static std::optional<LevelTrialRun> Play(const AppOptions& options, std::uint64_t seed, float skill, bool veteran,
                                             std::string& error);
    static ProjectData PracticedSave();

    // The game keeps registries for the whole process, made for one game, so each seed is
    // played in a process of its own (Play); this is what that process runs. A caller that
    // runs its own children (the level table) calls it in one.
    static std::optional<LevelTrialRun> PlayHere(const AppOptions& options, std::uint64_t seed, float skill,
                                                 bool veteran, std::string& error);
    // What crosses from the child to the parent, and back into a run.
    static std::string RunToText(const LevelTrialRun& run);
    static std::optional<LevelTrialRun> RunFromText(const std::string& text, bool endedWell, std::uint64_t seed,
                                                    std::string& error);
};

}  // namespace Ferrox
