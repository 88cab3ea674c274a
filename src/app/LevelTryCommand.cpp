/*
 * Plays one level file with the bot over a range of seeds and prints the figures as a table or as
 * one JSON object. Run checks the file, puts it alone into a linked copy of the assets, and plays
 * the seeds one after the other through LevelTrial::Play. The records gather in a list that
 * FiguresOf reduces to medians and ranges, and both kinds of output draw on that list and those
 * figures. Run prints its report only after the last seed, so a refusal leaves no half report on
 * stdout.
 */
#include "app/LevelTryCommand.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/ExitCode.h"
#include "app/LevelTrial.h"
#include "app/LevelTrialAssets.h"
#include "app/SeedRange.h"
#include "app/Spread.h"
#include "destruction/LevelFile.h"
#include "destruction/LevelWallData.h"
#include "platform/system/Storage.h"

namespace Ferrox {

namespace {

// Returns the exit code so that a caller can refuse and leave in one statement. Line breaks in the
// message become '?' too, which keeps it on one line.
int RefuseTry(std::string message) {
    // A reader's error may quote the bytes of a file that is no text; the line stays readable.
    for (char& c : message)
        if (static_cast<unsigned char>(c) >= 0x80 || (c < 0x20 && c != '\t')) c = '?';
    fmt::print(stderr, "ferrox level try: {}\n", message);
    return ExitCode::Unusable;
}

// ---- The figures ----------------------------------------------------------------------


// Two decimals at most, so the same run prints the same text on any machine.
double RoundedFigure(double value) { return std::round(value * 100.0) / 100.0; }

// A record kept with the seed that gave it; the stage that comes with a trial run is dropped.
struct Seeded {
    std::uint64_t seed = 0;
    AutoplayLevelRecord record;
};

// The summary over all seeds. A missing Spread means there was nothing to measure, and is shown as
// "-" in the table and null in the JSON.
struct Figures {
    int wins = 0;
    std::optional<Spread> tries;
    // Per hole, left to right: its centre across and the spread of its coins.
    std::vector<std::pair<float, std::optional<Spread>>> holes;
    std::optional<Spread> looseCubes;
    // From won seeds only, unlike the tries and loose cubes, which count lost seeds as well.
    std::optional<Spread> winSeconds;
};

// Turns the runs around, from one record per seed to one list of values per figure, and takes the
// spread of each list. Seeds with holes paying 40 and 10, then 38 and 12, give the coin lists {40,
// 38} and {10, 12}.
Figures FiguresOf(const std::vector<Seeded>& runs) {
    Figures figures;
    std::vector<double> tries;
    std::vector<double> loose;
    std::vector<double> seconds;
    std::vector<std::vector<double>> coins;
    for (const Seeded& run : runs) {
        const AutoplayLevelRecord& record = run.record;
        tries.push_back(record.tries);
        loose.push_back(record.looseCubes);
        if (record.result == "win") {
            ++figures.wins;
            seconds.push_back(record.simulatedSeconds);
        }
        // Grows only, so a record with fewer holes than an earlier one adds nothing to the lists
        // of the others.
        if (coins.size() < record.holeCoins.size()) coins.resize(record.holeCoins.size());
        for (std::size_t hole = 0; hole < record.holeCoins.size(); ++hole) {
            coins[hole].push_back(record.holeCoins[hole].coins);
            // The first run that has this hole sets its x. Holes are appended in index order, so
            // figures.holes ends up as long as coins and the last loop can index both alike.
            if (figures.holes.size() <= hole) figures.holes.emplace_back(record.holeCoins[hole].x, std::nullopt);
        }
    }
    figures.tries = Spread::Of(tries);
    figures.looseCubes = Spread::Of(loose);
    figures.winSeconds = Spread::Of(seconds);
    for (std::size_t hole = 0; hole < figures.holes.size(); ++hole) figures.holes[hole].second = Spread::Of(coins[hole]);
    return figures;
}

// ---- The output -------------------------------------------------------------------------

std::string FigureText(double value) { return fmt::format("{:g}", RoundedFigure(value)); }

// The median is padded to eight characters to stand under its heading, and the range follows it:
// median 40, min 38 and max 42 end as "40  38-42".
std::string SpreadText(const std::optional<Spread>& spread) {
    if (!spread) return fmt::format("{:>8}", "-");
    return fmt::format("{:>8}  {}-{}", FigureText(spread->median), FigureText(spread->min), FigureText(spread->max));
}

// Holes paying 40 and 12 read "40 12"; a level without holes reads "-", so the column is never
// blank.
std::string CoinsText(const AutoplayLevelRecord& record) {
    std::string text;
    for (const AutoplayHoleTake& hole : record.holeCoins) text += (text.empty() ? "" : " ") + std::to_string(hole.coins);
    return text.empty() ? "-" : text;
}

void PrintTable(const std::string& heading, const std::vector<Seeded>& runs, const Figures& figures) {
    fmt::print("{}\n\n", heading);
    fmt::print("{:>6}  {:<6}  {:>5}  {:>5}  {:>8}  {}\n", "seed", "result", "tries", "loose", "seconds",
               "coins by hole");
    for (const Seeded& run : runs)
        fmt::print("{:>6}  {:<6}  {:>5}  {:>5}  {:>8.2f}  {}\n", run.seed, run.record.result, run.record.tries,
                   run.record.looseCubes, run.record.simulatedSeconds, CoinsText(run.record));
    const int played = static_cast<int>(runs.size());
    // The share is worked out in floating point, so 3 wins of 4 print as 75%; the test keeps an
    // empty list from dividing by zero.
    fmt::print("\n{:<24}{} of {} ({:.0f}%)\n", "won", figures.wins, played,
               played > 0 ? 100.0 * figures.wins / played : 0.0);
    fmt::print("{:<24}{:>8}  {}\n", "", "median", "min-max");
    fmt::print("{:<24}{}\n", "tries", SpreadText(figures.tries));
    for (const auto& [x, coins] : figures.holes)
        fmt::print("{:<24}{}\n", fmt::format("coins, hole at x {}", FigureText(x)), SpreadText(coins));
    if (figures.holes.empty()) fmt::print("{:<24}{:>8}\n", "coins", "no holes");
    fmt::print("{:<24}{}\n", "loose cubes", SpreadText(figures.looseCubes));
    fmt::print("{:<24}{}\n", "seconds to win", SpreadText(figures.winSeconds));
}

// The ordered kind of JSON keeps the keys as they are written here, where the plain kind would
// sort them by name.
nlohmann::ordered_json SpreadJson(const std::optional<Spread>& spread) {
    if (!spread) return nullptr;
    return {{"median", RoundedFigure(spread->median)}, {"min", RoundedFigure(spread->min)}, {"max", RoundedFigure(spread->max)}};
}

nlohmann::ordered_json RunJson(const Seeded& run) {
    // Made as an array from the start, so that a level without holes gives [] and not null.
    nlohmann::ordered_json coins = nlohmann::ordered_json::array();
    for (const AutoplayHoleTake& hole : run.record.holeCoins) coins.push_back(hole.coins);
    return {{"seed", run.seed},
            {"result", run.record.result},
            {"tries", run.record.tries},
            {"holeCoins", coins},
            {"looseCubes", run.record.looseCubes},
            {"simSeconds", RoundedFigure(run.record.simulatedSeconds)}};
}

}  // namespace

// The parser writes straight into the members bound here, so this object must stay in place until
// the arguments are parsed; that is why it cannot be copied.
LevelTryCommand::LevelTryCommand(CLI::App& level)
    : try_(level.add_subcommand("try", "Let the bot play one level file over some seeds and report how it went")) {
    try_->add_option("FILE", file_, "The level file (e.g. assets/levels/heart.json); it need not be in the list")
        ->required();
    try_->add_option("--seeds", seeds_, "The seeds to play, A-B or one number (default 1-5)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // An empty string tells the parser that the text is accepted, and any other string
                // is the error it shows.
                return SeedRange::Parse(text, MaxSeeds) ? std::string{}
                                        : fmt::format("seeds must be A-B with A <= B, or one number, at most {} "
                                                      "seeds (e.g. 1-20)",
                                                      MaxSeeds);
            },
            "A-B"));
    try_->add_option("--skill", skill_, "How well the bot aims and how fast it drags, 0 to 1 (default 0.8)")
        ->check(CLI::Range(0.0f, 1.0f));
    try_->add_flag("--veteran", veteran_, "Play from a practiced save: the small mecha with every weapon at its top");
    try_->add_flag("--json", json_, "Print one JSON object instead of the table");
}

int LevelTryCommand::Run(const AppOptions& options) const {
    // Existence is tested first because this form of is_directory can throw. A folder is turned
    // away here, before it is read as text.
    if (!Veltra::Storage::Exists(file_) || std::filesystem::is_directory(file_))
        return RefuseTry(fmt::format("there is no file '{}'; give a level file such as assets/levels/heart.json.", file_));
    const std::optional<std::string> text = Veltra::Storage::ReadAllText(file_);
    if (!text) return RefuseTry(fmt::format("'{}' cannot be read.", file_));
    std::string error;
    // Only the level's name is used from this, for the report; the game reads the file's own text
    // from the copy.
    const std::optional<LevelFile> level = LevelFile::FromText(*text, error);
    if (!level) return RefuseTry(fmt::format("'{}' is not a level file: {}.", file_, error));

    // The copy of the assets lists this file alone, so the game plays it as its level.
    LevelTrialAssets assets;
    // The name without folder or ending: assets/levels/heart.json becomes "levels/heart". A
    // shipped level of the same name is replaced in the copy alone.
    const std::string resourcePath = "levels/" + std::filesystem::path(file_).stem().string();
    // A copy that could not be made also fails in Write, so this one test covers the constructor's
    // error too. The copy has to live until the last seed is played, and goes on every return.
    if (!assets.Write(resourcePath + ".json", *text) || !assets.ListOnly(resourcePath))
        return RefuseTry(assets.Error() + ".");
    // Decoded once before the first seed, so a level that cannot be built is refused without
    // booting a game.
    if (!LevelWallData::Decode(*text, error))
        return RefuseTry(fmt::format("'{}' cannot be played: {}.", file_, error));

    // The validator ran the same Parse with the same limit on any text the user gave, so a value
    // can be counted on here.
    const SeedRange seeds = *SeedRange::Parse(seeds_, MaxSeeds);
    std::vector<Seeded> runs;
    for (std::uint64_t seed = seeds.first; seed <= seeds.last; ++seed) {
        std::optional<LevelTrialRun> run = LevelTrial::Play(options, seed, skill_, veteran_, error);
        // One failed seed ends the command and drops the runs before it, so the figures always
        // cover the whole range.
        if (!run) return RefuseTry(fmt::format("'{}': {}.", file_, error));
        runs.push_back({seed, std::move(run->record)});
    }
    const Figures figures = FiguresOf(runs);
    if (!json_) {
        // The skill is a float, so 0.8 is held as about 0.80000001; rounding brings it back to the
        // 0.8 that was typed.
        PrintTable(fmt::format("Level {} ({}), seeds {}, skill {}, {} save", level->name, file_, seeds_, FigureText(skill_),
                               veteran_ ? "veteran" : "fresh"),
                   runs, figures);
        return ExitCode::Done;
    }
    nlohmann::ordered_json seedList = nlohmann::ordered_json::array();
    nlohmann::ordered_json holes = nlohmann::ordered_json::array();
    nlohmann::ordered_json runList = nlohmann::ordered_json::array();
    for (const Seeded& run : runs) {
        seedList.push_back(run.seed);
        runList.push_back(RunJson(run));
    }
    // Rounded only on the way out; the spreads were taken from the unrounded values.
    for (const auto& [x, coins] : figures.holes) holes.push_back({{"x", RoundedFigure(x)}, {"coins", SpreadJson(coins)}});
    const nlohmann::ordered_json report = {
        {"level", level->name},
        {"file", file_},
        {"seeds", seedList},
        {"skill", RoundedFigure(skill_)},
        {"veteran", veteran_},
        {"played", runs.size()},
        {"wins", figures.wins},
        {"winRate", RoundedFigure(static_cast<double>(figures.wins) / static_cast<double>(runs.size()))},
        {"tries", SpreadJson(figures.tries)},
        {"holes", holes},
        {"looseCubes", SpreadJson(figures.looseCubes)},
        {"winSeconds", SpreadJson(figures.winSeconds)},
        {"runs", runList}};
    fmt::print("{}\n", report.dump());
    return ExitCode::Done;
}

}  // namespace Ferrox
