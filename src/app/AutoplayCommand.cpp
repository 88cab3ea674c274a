/*
 * Drives the game with the bot in place of a player and reports what happened. The constructor
 * binds the command's options to members, and Run then boots an engine, makes the bot's scripted
 * input its touch source and steps both in fixed frames. Finished levels pass from the bot's
 * growing list through a save to a JSON line on stdout. Wall-clock figures go to stderr only,
 * which keeps stdout the same from run to run.
 */
#include "app/AutoplayCommand.h"

#include <sys/resource.h>

#include <chrono>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "app/AutoplayBot.h"
#include "app/ExitCode.h"
#include "app/GameBoot.h"
#include "combat/CombatNames.h"
#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"
#include "data/db/LocalDb.h"
#include "data/db/PlayerDb.h"
#include "data/db/ProjectData.h"
#include "data/db/UpgradeDb.h"
#include "data/saveload/SLComponent.h"
#include "flow/LevelsController.h"
#include "platform/core/Engine.h"
#include "platform/system/TerminationSignals.h"

namespace Ferrox {

namespace {

using Clock = std::chrono::steady_clock;

// The step stays the same at both speeds, so simulated time never depends on how fast the machine
// is.
constexpr float FrameSeconds = 1.0f / 60.0f;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The system keeps this as a high-water mark for the whole process, so boot counts too. The zeroed
// struct makes a failed call read as 0. For example, 204800 kilobytes gives 200.0.
double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// A backslash goes in front of each quote or backslash, so a"b comes out as "a\"b".
std::string JsonText(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// A size above 1 means something already follows the opening bracket, so a comma is due. No texts
// give [], and two give ["a","b"].
std::string JsonList(const std::vector<std::string>& texts) {
    std::string list = "[";
    for (const std::string& text : texts) list += (list.size() > 1 ? "," : "") + JsonText(text);
    return list + "]";
}

void PrintLevel(const AutoplayLevelRecord& record) {
    fmt::print(
        "{{\"level\":{},\"scene\":{},\"result\":\"{}\",\"tries\":{},\"shots\":{},\"destruction\":{:.4f},"
        "\"money\":{},\"simSeconds\":{:.2f},\"bought\":{},\"rewards\":{}}}\n",
        record.level, JsonText(record.scene), record.result, record.tries, record.shots, record.destructionShare,
        record.moneyEarned, record.simulatedSeconds, JsonList(record.bought), JsonList(record.rewards));
    // Stdout is buffered in blocks when it goes to a pipe or file; without the flush a reader
    // would get the line late, and a killed process would lose it.
    std::fflush(stdout);
}

struct Totals {
    int wins = 0;
    int losses = 0;
    int money = 0;
    double simulatedSeconds = 0.0;
};

// The upgrade levels of every mecha's weapons, as the save holds them:
// {"Small":{"Minigun":1,"Cannon":0,"Rocket":0},...}.
std::string UpgradeLevelsJson(const UpgradeDb* upgrades) {
    // A null database gives {}. The inner text starts afresh for each mecha, so its emptiness
    // decides the comma there, while the outer text compares its size with the opening brace.
    std::string json = "{";
    if (upgrades)
        for (const auto& [mecha, weapons] : upgrades->allUpgrades) {
            std::string levels;
            for (const auto& [weapon, level] : weapons)
                levels += fmt::format("{}\"{}\":{}", levels.empty() ? "" : ",", Weapons::NameOf(weapon), level);
            json += fmt::format("{}\"{}\":{{{}}}", json.size() > 1 ? "," : "", Weapons::NameOf(mecha), levels);
        }
    return json + "}";
}

// What the player has at the end as the save file holds it (read back, not the records in
// memory): the level reached, the money, the mecha and its upgrades. After a failed save
// that is less than the run played, and the summary must not promise more than is kept.
void PrintSummary(std::size_t levels, const Totals& totals) {
    ProjectData saved;
    // With no readable save the summary shows a new player's values, so the line is still printed
    // in full.
    if (!General::SLComponent::Instance().TryLoad(saved)) saved = ProjectData::Defaults();
    fmt::print(
        "{{\"summary\":true,\"levels\":{},\"wins\":{},\"losses\":{},\"earned\":{},\"simSeconds\":{:.2f},"
        "\"currentLevel\":{},\"money\":{},\"mecha\":\"{}\",\"upgrades\":{}}}\n",
        levels, totals.wins, totals.losses, totals.money, totals.simulatedSeconds, saved.levelsDb->currentLevel,
        saved.playerDb->moneyAmount.Value(), Weapons::NameOf(saved.playerDb->currentMechaType),
        UpgradeLevelsJson(saved.upgradeDb.get()));
}

// Saves as the game saves when it is sent to the background (and back, when the run goes
// on). False when the save failed; the database has said why.
bool SaveAsOnPause(const AutoplayCommand* caller, Veltra::Engine& engine, bool resume) {
    engine.SendApplicationPause(true);
    if (resume) engine.SendApplicationPause(false);
    // Stays null when no database is found, which counts as no failure below.
    LocalDb* db = nullptr;
    General::Mediator::MC::Instance().GetSingleComponent(caller, db, false);
    return db == nullptr || !db->LastSaveFailed();
}

}  // namespace

// The parser keeps references to these members and writes to them while parsing, so the object
// must stay at its address until then; that is why the class cannot be copied.
AutoplayCommand::AutoplayCommand(CLI::App& app) {
    autoplay_ = app.add_subcommand("autoplay", "Let the bot play the game without a window, printing a line per level");
    // --seed and --data-dir belong to ferrox itself; they may follow the command's name too.
    autoplay_->fallthrough();
    autoplay_->footer(
        "stdout: one JSON line per level and a summary line, the same bytes for the same --seed and save.\n"
        "stderr: progress with wall-clock times, and the --report figures. --seed and --data-dir work here too.");
    autoplay_->add_option("--levels", levels_, "Levels to play (won, or lost three times)")
        ->check(CLI::Range(1, 10000));
    autoplay_->add_option("--skill", skill_, "How well the bot aims and how fast it drags, 0 to 1")
        ->check(CLI::Range(0.0f, 1.0f));
    autoplay_->add_option("--speed", speed_, "max: as fast as the machine allows; real: 60 frames a second")
        ->check(CLI::IsMember({"max", "real"}));
    autoplay_->add_flag("--report", report_,
                        "Print the benchmark's figures on stderr: simulated seconds per second, time to the "
                        "first main menu, peak memory");
}

int AutoplayCommand::Run(const AppOptions& options) const {
    // Taken before the engine exists, so the time to the first main menu includes the whole boot.
    const Clock::time_point start = Clock::now();
    Veltra::Engine engine(options.ToEngineOptions());
    AutoplayBot bot(options.ResolvedSeed(), skill_);
    engine.SetInputSource(&bot.Input());
    GameBoot::AssumeOnline(engine);
    if (!GameBoot::Start(engine)) {
        fmt::print(stderr, "ferrox autoplay: the game could not start (see the lines above).\n");
        return ExitCode::Unusable;
    }

    const bool realTime = speed_ == "real";
    // Negative means no main menu seen yet; a run that ends before one reports -1.0.
    double firstMenuMs = -1.0;
    std::vector<double> levelWallMs;
    Clock::time_point levelStart = Clock::now();
    Totals totals;
    double stuckSeconds = 0.0;
    std::int64_t frames = 0;
    std::size_t printed = 0;
    // Each save overwrites this, so the closing save alone decides the exit code.
    bool saved = true;
    // Signals are looked at between frames, so the frame under way completes and its finished
    // levels are still printed.
    while (printed < static_cast<std::size_t>(levels_) && !Veltra::TerminationSignals::Requested()) {
        const Clock::time_point frameStart = Clock::now();
        GameBoot::WaitForBackgroundWork(engine);
        // Must come before the step, which plays the touches queued here.
        bot.BeforeFrame(engine);
        engine.StepFrame(FrameSeconds);
        ++frames;
        stuckSeconds += FrameSeconds;
        if (firstMenuMs < 0.0 && bot.ReachedMainMenu()) firstMenuMs = MillisecondsSince(start);
        // The index lives outside the frame loop, so each record is printed once. With 2 printed
        // and 3 finished, only the record at index 2 goes out.
        for (; printed < bot.Finished().size() && printed < static_cast<std::size_t>(levels_); ++printed) {
            const AutoplayLevelRecord& record = bot.Finished()[printed];
            // Saved before the line goes out: a printed level is one the save holds, also
            // when the process is killed right after the line.
            saved = SaveAsOnPause(this, engine, true);
            PrintLevel(record);
            const double wallMs = MillisecondsSince(levelStart);
            levelWallMs.push_back(wallMs);
            fmt::print(stderr, "level {} {}: {} in {} {}, {:.1f} s simulated, {:.0f} ms\n", record.level, record.scene,
                       record.result, record.tries, record.tries == 1 ? "try" : "tries", record.simulatedSeconds,
                       wallMs);
            // The check avoids dividing by zero. 12.4 simulated seconds in 310 ms give 40.0.
            if (report_ && wallMs > 0.0)
                fmt::print(stderr, "report level {} {}: {:.1f} simulated seconds per second\n", record.level,
                           record.scene, record.simulatedSeconds / (wallMs / 1000.0));
            (record.result == "win" ? totals.wins : totals.losses) += 1;
            totals.money += record.moneyEarned;
            totals.simulatedSeconds += record.simulatedSeconds;
            levelStart = Clock::now();
            stuckSeconds = 0.0;
        }
        // Counts from the last finished level, menus and lost tries included; 900 seconds are
        // about 54000 frames.
        if (stuckSeconds > StuckSimulatedSeconds) {
            fmt::print(stderr, "ferrox autoplay: no level finished in {:.0f} simulated seconds; the bot is stuck.\n",
                       StuckSimulatedSeconds);
            return ExitCode::Unusable;
        }
        // Time already spent counts: after 10 ms of work it sleeps about 6.7 ms. A frame that
        // overran doesn't sleep, and the next one starts its own count.
        if (realTime) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(FrameSeconds));
    }
    saved = SaveAsOnPause(this, engine, false);
    if (const int signal = Veltra::TerminationSignals::Signal(); signal != 0)
        fmt::print(stderr, "ferrox autoplay: {} after {} {}; the game is saved as the window's close saves it.\n",
                   Veltra::TerminationSignals::NameOf(signal), printed, printed == 1 ? "level" : "levels");

    PrintSummary(printed, totals);
    if (report_) {
        // Covers boot and the closing save, and the frames include any unfinished level, so this
        // rate differs from the levels' own.
        const double wallMs = MillisecondsSince(start);
        const double simulated = static_cast<double>(frames) * FrameSeconds;
        fmt::print(stderr,
                   "report: {:.1f} simulated seconds per second overall ({} frames, {:.1f} s in {:.0f} ms); first "
                   "main menu after {:.1f} ms; peak memory {:.1f} MB\n",
                   simulated / (wallMs / 1000.0), frames, simulated, wallMs, firstMenuMs, PeakMemoryMegabytes());
    }
    if (!saved) {
        fmt::print(stderr, "ferrox autoplay: the last save failed (see the lines above); the summary shows what "
                           "the save file holds, not what was played.\n");
        return ExitCode::Unusable;
    }
    return ExitCode::Done;
}

}  // namespace Ferrox
