/*
 * Plays one bot game until its first level is finished and hands back the bot's record together
 * with the measures of the stage. Play does this in a child process and PlayHere in the current
 * one, for callers that already run in a child. Between processes the result travels as JSON, so
 * RunToText and RunFromText are two halves of one format and have to change together. A failure
 * travels the same way, as an object with only an "error" text.
 */
#include "app/LevelTrial.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/BotGame.h"
#include "app/ChildProcess.h"
#include "combat/PlayerLoader.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "data/db/ProjectData.h"
#include "data/db/TutorialDb.h"
#include "data/db/UpgradeDb.h"
#include "data/saveload/BinaryEncryption.h"
#include "data/saveload/SerializedRecord.h"
#include "destruction/DestructionController.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/system/Storage.h"
#include "platform/system/TerminationSignals.h"

namespace Ferrox {

namespace {

// A data folder for one run, removed with everything in it at the end.
bool WriteSave(const std::filesystem::path& folder, ProjectData data) {
    // The record is turned into JSON first and then encoded. The result of the write is passed on,
    // so that a game is not started without the save it was meant to have.
    const std::string encoded =
        General::SaveLoad::BinaryEncryption().Encode(General::SaveLoad::SerializedRecord(data).WriteJson());
    return Veltra::Storage::WriteAllText(folder / ProjectData::FileName, encoded);
}

// The wall's cubes at their start poses, and the mecha's spawn point.
LevelTrialStage StageOf(Veltra::Engine& engine) {
    // Whatever is not found in the world leaves its fields as LevelTrialStage sets them.
    LevelTrialStage stage;
    Veltra::World& world = engine.GetWorld();
    const DestructionController* wall = world.FindObjectOfType<DestructionController>(true);
    if (wall) stage.cubes = static_cast<int>(wall->AllCubes().size());
    // Without this check an empty wall would leave the extreme start values below as its bounds.
    if (wall && !wall->CubesTransformData().Empty()) {
        // The minimum starts at the largest float and the maximum at the lowest, so the first cube
        // replaces both. It has to be lowest(), since min() is the smallest positive float and
        // would be wrong for a wall at negative x.
        stage.wallMinX = stage.wallMinY = std::numeric_limits<float>::max();
        stage.wallMaxX = stage.wallMaxY = std::numeric_limits<float>::lowest();
        for (const auto& [cube, pose] : wall->CubesTransformData()) {
            stage.wallMinX = std::min(stage.wallMinX, pose.position.x);
            stage.wallMaxX = std::max(stage.wallMaxX, pose.position.x);
            stage.wallMinY = std::min(stage.wallMinY, pose.position.y);
            stage.wallMaxY = std::max(stage.wallMaxY, pose.position.y);
        }
        stage.bottomRowMinX = std::numeric_limits<float>::max();
        stage.bottomRowMaxX = std::numeric_limits<float>::lowest();
        // A second pass, because the bottom row can be told only once wallMinY is final.
        for (const auto& [cube, pose] : wall->CubesTransformData()) {
            // Half a unit of slack above the lowest cube: with wallMinY at 0.5, cubes up to 1.0
            // count and one at 1.5 does not. The lowest cube always passes, so the row's bounds
            // are always set.
            if (pose.position.y > stage.wallMinY + 0.5f) continue;
            stage.bottomRowMinX = std::min(stage.bottomRowMinX, pose.position.x);
            stage.bottomRowMaxX = std::max(stage.bottomRowMaxX, pose.position.x);
        }
    }
    if (const Weapons::PlayerLoader* loader = world.FindObjectOfType<Weapons::PlayerLoader>(true))
        stage.spawnX = loader->PlayerSpawnPoint().Position().x;
    return stage;
}

}  // namespace

ProjectData LevelTrial::PracticedSave() {
    // Starts from the default save and changes only what practice would: the mecha and weapon in
    // use, the upgrades and the tutorial.
    ProjectData data = ProjectData::Defaults();
    data.playerDb->currentMechaType = MechaType::Small;
    data.playerDb->currentWeaponType = WeaponType::Minigun;
    UpgradeDb::WeaponLevels levels;
    // All three weapons get the same level, but only for the Small mecha, the one this save plays
    // with.
    for (const WeaponType weapon : {WeaponType::Minigun, WeaponType::Cannon, WeaponType::Rocket})
        levels.Set(weapon, VeteranUpgradeLevel);
    data.upgradeDb->allUpgrades.Set(MechaType::Small, levels);
    data.tutorialDb->isTutorialCompleted = true;
    return data;
}

// Only what the designer's commands read of the bot's record crosses between the processes.
std::string LevelTrial::RunToText(const LevelTrialRun& run) {
    nlohmann::json holes = nlohmann::json::array();
    // Each hole becomes an [x, coins] array, and RunFromText reads it back by position.
    for (const AutoplayHoleTake& hole : run.record.holeCoins) holes.push_back({hole.x, hole.coins});
    const LevelTrialStage& stage = run.stage;
    // The stage is a plain array of eight numbers without names, so their order is part of the
    // format. The cube count goes as a float like the rest, which is exact up to 16,777,216.
    return nlohmann::json{{"scene", run.record.scene},
                          {"result", run.record.result},
                          {"tries", run.record.tries},
                          {"simSeconds", run.record.simulatedSeconds},
                          {"money", run.record.moneyEarned},
                          {"bought", run.record.bought},
                          {"rewards", run.record.rewards},
                          {"holes", holes},
                          {"loose", run.record.looseCubes},
                          {"resting", run.record.restingX},
                          {"stage",
                           {stage.wallMinX, stage.wallMaxX, stage.wallMinY, stage.wallMaxY, stage.bottomRowMinX,
                            stage.bottomRowMaxX, stage.spawnX, static_cast<float>(stage.cubes)}}}
        .dump();
}

std::optional<LevelTrialRun> LevelTrial::RunFromText(const std::string& text, bool endedWell, std::uint64_t seed,
                                                    std::string& error) {
    // With exceptions turned off, broken or empty text gives a discarded value that is not an
    // object, so it falls through to the general message below.
    const nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
    // Looked at before endedWell, so that a reason given by the game itself wins over the general
    // message.
    if (message.is_object() && message.contains("error")) {
        error = message["error"].get<std::string>();
        return std::nullopt;
    }
    if (!message.is_object() || !endedWell) {
        error = fmt::format("the game ended without a result for seed {} (see the lines above)", seed);
        return std::nullopt;
    }
    LevelTrialRun run;
    // From here on every key is taken as present; only text written by RunToText may get this far.
    run.record.scene = message["scene"].get<std::string>();
    run.record.result = message["result"].get<std::string>();
    run.record.tries = message["tries"].get<int>();
    run.record.simulatedSeconds = message["simSeconds"].get<double>();
    run.record.moneyEarned = message["money"].get<int>();
    run.record.bought = message["bought"].get<std::vector<std::string>>();
    run.record.rewards = message["rewards"].get<std::vector<std::string>>();
    for (const nlohmann::json& hole : message["holes"]) run.record.holeCoins.push_back({hole[0].get<float>(), hole[1].get<int>()});
    run.record.looseCubes = message["loose"].get<int>();
    run.record.restingX = message["resting"].get<std::vector<float>>();
    const std::vector<float> stage = message["stage"].get<std::vector<float>>();
    // Same order as in RunToText: the wall's x and y bounds, the bottom row's x bounds, the spawn
    // point, the cubes.
    run.stage = {stage[0], stage[1], stage[2], stage[3], stage[4], stage[5], stage[6], static_cast<int>(stage[7])};
    return run;
}

std::optional<LevelTrialRun> LevelTrial::Play(const AppOptions& options, std::uint64_t seed, float skill, bool veteran,
                                              std::string& error) {
    std::string reason;
    const std::optional<std::string> message = ChildProcess::Run(
        [&] {
            // The child has its own memory, so a reason stored here would not reach the caller's
            // error; it is sent back as text instead.
            std::string childReason;
            const std::optional<LevelTrialRun> run = PlayHere(options, seed, skill, veteran, childReason);
            return run ? RunToText(*run) : nlohmann::json{{"error", childReason}}.dump();
        },
        reason);
    // A child without a message is passed on as empty text that did not end well, which
    // RunFromText turns into an error naming the seed.
    return RunFromText(message.value_or(""), message.has_value(), seed, error);
}

std::optional<LevelTrialRun> LevelTrial::PlayHere(const AppOptions& options, std::uint64_t seed, float skill,
                                                  bool veteran, std::string& error) {
    // Filled by the finish step through a reference, so it has to outlive the call to
    // BotGame::Play.
    std::optional<LevelTrialRun> run;
    const BotGame::Steps steps{
        .prepare = [veteran](const std::filesystem::path& folder, std::string& why) {
            // For a newcomer nothing is written and the step succeeds at once, which leaves the
            // game to start from a fresh save.
            if (!veteran || WriteSave(folder, PracticedSave())) return true;
            why = fmt::format("the practiced save could not be written into {}", folder.string());
            return false;
        },
        .done = [](const AutoplayBot& bot) { return !bot.Finished().empty(); },
        .finish = [&run](Veltra::Engine& engine, const AutoplayBot& bot) {
            // front() needs at least one finished level, which is the condition the done step
            // waits for. The stage is read here because it needs the engine, which this step is
            // handed.
            run = LevelTrialRun{bot.Finished().front(), StageOf(engine)};
        },
    };
    if (!BotGame::Play(options, seed, skill, steps, error)) return std::nullopt;
    return run;
}

}  // namespace Ferrox
