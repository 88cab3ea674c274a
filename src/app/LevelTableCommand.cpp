/*
 * Plans every game as a function that returns text, runs them all in child processes, then reads
 * the texts back and boils them down to rows of cells. The games and their outcomes share one flat
 * index, the regular player's runs first and then the newcomer's level by level, so the loops that
 * queue games and the loops that read outcomes must keep the same order. A level or a game that
 * cannot be read ends the command before the table is begun. Rows are built in list order, because
 * the newcomer's running totals carry over from one level to the next.
 */
#include "app/LevelTableCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "app/AutoplayBot.h"
#include "app/ChildProcess.h"
#include "app/ExitCode.h"
#include "app/LevelTrial.h"
#include "app/LevelTrialAssets.h"
#include "app/ListTrial.h"
#include "app/SeedRange.h"
#include "app/Spread.h"
#include "destruction/LevelFile.h"
#include "destruction/LevelList.h"
#include "platform/system/Resources.h"

namespace Ferrox {

namespace {

// ---- The games -----------------------------------------------------------------------

struct ListedLevel {
    LevelList::Level entry;
    int holes = 0;
    int target = 0;
};

// One level's facts and what every seed of each player made of it.
struct LevelPlays {
    ListedLevel level;
    // Taken from the stage a newcomer's run reports, not from the level file, so it is known only
    // once the games are played.
    int cubes = 0;
    // One per seed, in the seeds' order; empty where the regular player never reached it.
    std::vector<AutoplayLevelRecord> newcomer;
    // The outer index is the seed's offset. The inner list holds that seed's rounds on this level
    // in the order played: the first decides "won 1st try", the last decides "won".
    std::vector<std::vector<AutoplayLevelRecord>> regular;
};

// All or nothing: the first level that cannot be read gives up the whole list, with its scene and
// file named in error. The order of the list is kept, since a record's level number is used as an
// index into it.
std::optional<std::vector<ListedLevel>> ListedLevels(std::string& error) {
    const std::optional<LevelList> list = LevelList::Load(error);
    if (!list) return std::nullopt;
    std::vector<ListedLevel> levels;
    for (const LevelList::Level& entry : list->levels) {
        const std::optional<std::string> text = Veltra::Resources::LoadText(entry.file);
        const std::optional<LevelFile> file = text ? LevelFile::FromText(*text, error) : std::nullopt;
        if (!file) {
            error = fmt::format("the level {} ({}) cannot be read: {}", entry.scene, entry.file, error);
            return std::nullopt;
        }
        levels.push_back({entry, static_cast<int>(file->holes.size()), file->targetDestructionPercent});
    }
    return levels;
}

// The newcomer on one level alone: the copy of the assets lists only that level.
std::function<std::string()> NewcomerGame(const AppOptions& options, const std::string& file, std::uint64_t seed) {
    // Captured by value, because the function runs later, when the loop variables that made it
    // have moved on.
    return [options, file, seed] {
        LevelTrialAssets assets;
        std::string error;
        // PlayHere takes no level, so the list in use has to be cut down to this one file before
        // the game starts. The assets object is declared first and so outlives the game.
        if (!assets.ListOnly(file)) return fmt::format("{{\"error\":\"{}\"}}", assets.Error());
        const std::optional<LevelTrialRun> run = LevelTrial::PlayHere(options, seed, 0.0f, false, error);
        // Either way the parent gets a JSON object. A reason under "error" is what RunFromText
        // looks for before it reads any result.
        return run ? LevelTrial::RunToText(*run) : fmt::format("{{\"error\":\"{}\"}}", error);
    };
}

std::function<std::string()> RegularGame(const AppOptions& options, std::size_t levels, std::uint64_t seed) {
    // One game covers the whole list for one seed, so its text holds many records, where a
    // newcomer's game holds one.
    return [options, levels, seed] {
        std::string error;
        const auto records = ListTrial::PlayHere(options, seed, AutoplayBot::RegularSkill, levels, error);
        return records ? ListTrial::RecordsToText(*records) : fmt::format("{{\"error\":\"{}\"}}", error);
    };
}

// ---- The figures ---------------------------------------------------------------------


// One decimal at most, so that the same games print the same text on any machine.
std::string CellFigure(double value) { return fmt::format("{:g}", std::round(value * 10.0) / 10.0); }

// A median of 12.5 between 10 and 20 prints as "12.5 (10-20)"; without a spread the cell is "-".
std::string SpreadCell(const std::optional<Spread>& spread) {
    if (!spread) return "-";
    return fmt::format("{} ({}-{})", CellFigure(spread->median), CellFigure(spread->min), CellFigure(spread->max));
}

// 7 of 10 gives "70 %" and 1 of 3 gives "33 %". With nothing to count it gives "0 %" instead of
// dividing by zero.
std::string ShareText(int count, std::size_t of) {
    return fmt::format("{:.0f} %", of > 0 ? 100.0 * count / static_cast<double>(of) : 0.0);
}

// Adds one ad for each reward and one for each purchase whose text ends in " by ad": one reward
// and two purchases, one of them by ad, make 2.
int AdsWatched(const AutoplayLevelRecord& record) {
    const auto byAd = std::count_if(record.bought.begin(), record.bought.end(), [](const std::string& bought) {
        // The size test comes first because size() is unsigned: for a text shorter than 6
        // characters, size() - 6 would wrap round to a huge position.
        return bought.size() >= 6 && bought.compare(bought.size() - 6, 6, " by ad") == 0;
    });
    return static_cast<int>(record.rewards.size()) + static_cast<int>(byAd);
}

// Both parts are needed: a level can be won after several tries, and a single try can end without
// a win.
bool WonFirstTry(const AutoplayLevelRecord& record) { return record.result == "win" && record.tries == 1; }

// The newcomer's columns; soFar holds each seed's coins from the first level on, and grows.
std::vector<std::string> NewcomerColumns(const LevelPlays& plays, std::vector<double>& soFar) {
    // Call this once per level, in list order, with soFar holding an entry for each seed. A seed
    // that earned 30 on the first level and 20 on the second stands at 50 in the second row. The
    // five cells follow the order of the newcomer's titles in Headers.
    int firstTries = 0;
    std::vector<double> coins, ads, seconds;
    for (std::size_t seed = 0; seed < plays.newcomer.size(); ++seed) {
        const AutoplayLevelRecord& record = plays.newcomer[seed];
        firstTries += WonFirstTry(record) ? 1 : 0;
        coins.push_back(record.moneyEarned);
        soFar[seed] += record.moneyEarned;
        ads.push_back(AdsWatched(record));
        // Time to win means nothing for a lost game, so this spread covers the winning seeds only,
        // while coins and ads cover all of them.
        if (record.result == "win") seconds.push_back(record.simulatedSeconds);
    }
    return {ShareText(firstTries, plays.newcomer.size()), SpreadCell(Spread::Of(coins)), SpreadCell(Spread::Of(soFar)),
            SpreadCell(Spread::Of(ads)), SpreadCell(Spread::Of(seconds))};
}

std::vector<std::string> RegularColumns(const LevelPlays& plays) {
    int firstTries = 0;
    int won = 0;
    std::vector<double> coins, ads, seconds;
    for (const std::vector<AutoplayLevelRecord>& rounds : plays.regular) {
        // A seed that never reached the level adds nothing to the spreads but still counts in the
        // shares below. With 10 seeds, 8 of them here and 6 winning at once, the share is "60 %",
        // and coins are spread over 8.
        if (rounds.empty()) continue;
        firstTries += WonFirstTry(rounds.front()) ? 1 : 0;
        // Coins, ads and time are summed over the seed's rounds, so the figures show what the
        // level cost in full, lost rounds included.
        int money = 0, watched = 0;
        double played = 0.0;
        for (const AutoplayLevelRecord& round : rounds) {
            money += round.moneyEarned;
            watched += AdsWatched(round);
            played += round.simulatedSeconds;
        }
        coins.push_back(money);
        ads.push_back(watched);
        // The last round tells whether the level was won in the end. The time kept is that of all
        // rounds together, not just the winning one.
        if (rounds.back().result == "win") {
            ++won;
            seconds.push_back(played);
        }
    }
    return {ShareText(firstTries, plays.regular.size()), fmt::format("{} of {}", won, plays.regular.size()),
            SpreadCell(Spread::Of(coins)), SpreadCell(Spread::Of(ads)), SpreadCell(Spread::Of(seconds))};
}

// ---- The output ----------------------------------------------------------------------

const std::vector<std::string> Headers = {
    "#",        "level",          "cubes",         "holes",          "target",
    "newcomer: won 1st try", "newcomer: coins", "newcomer: coins so far", "newcomer: ads", "newcomer: s to win",
    "regular: won 1st try",  "regular: won",    "regular: coins",         "regular: ads",  "regular: s to win"};

void PrintMarkdown(const std::vector<std::vector<std::string>>& rows) {
    const auto line = [](const std::vector<std::string>& cells) {
        std::string text = "|";
        for (const std::string& cell : cells) text += " " + cell + " |";
        fmt::print("{}\n", text);
    };
    line(Headers);
    std::vector<std::string> rule(Headers.size(), "---");
    // Columns 0 and 1, the number and the name, keep the default alignment; "--:" sets the figures
    // to the right.
    for (std::size_t column = 2; column < rule.size(); ++column) rule[column] = "--:";
    line(rule);
    for (const std::vector<std::string>& row : rows) line(row);
}

// Every row must have as many cells as Headers, because cells are looked up by the header's column
// without a check.
void PrintPlain(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths(Headers.size(), 0);
    for (std::size_t column = 0; column < Headers.size(); ++column) {
        widths[column] = Headers[column].size();
        for (const std::vector<std::string>& row : rows) widths[column] = std::max(widths[column], row[column].size());
    }
    // Names are padded on the right and figures on the left, with two spaces between columns; the
    // padding left at the end of a line is then cut off.
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t column = 0; column < cells.size(); ++column)
            text += column < 2 ? fmt::format("{:<{}}  ", cells[column], widths[column])
                               : fmt::format("{:>{}}  ", cells[column], widths[column]);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        fmt::print("{}\n", text);
    };
    line(Headers);
    for (const std::vector<std::string>& row : rows) line(row);
}

// Goes to stderr, so a table sent to a file never has the message mixed into it. Run returns this
// value as the exit code.
int RefuseTable(const std::string& message) {
    fmt::print(stderr, "ferrox level table: {}\n", message);
    return ExitCode::Unusable;
}

}  // namespace

LevelTableCommand::LevelTableCommand(CLI::App& level)
    : table_(level.add_subcommand("table", "The levels' difficulty ramp: a newcomer and a regular player over seeds")) {
    table_->add_option("--seeds", seeds_, "The seeds to play, A-B or one number (default 1-10)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // For CLI11 an empty text means the value is accepted, and any other text is the
                // message shown to the user.
                return SeedRange::Parse(text, MaxSeeds)
                           ? std::string{}
                           : fmt::format("seeds must be A-B with A <= B, or one number, at most {} seeds (e.g. 1-50)",
                                         MaxSeeds);
            },
            "A-B"));
    table_->add_option("--jobs", jobs_, "Games played side by side, each in a process of its own (default 4)")
        ->check(CLI::Range(1, MaxJobs));
    table_->add_flag("--markdown", markdown_, "Print a Markdown table (for docs/levels.md)");
}

int LevelTableCommand::Run(const AppOptions& options) const {
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    const std::optional<std::vector<ListedLevel>> levels = ListedLevels(error);
    if (!levels) return RefuseTable(error);
    // Read without a check, because the validator on --seeds has already refused what Parse cannot
    // take. The default in the header is not put through that validator, so it has to stay a valid
    // range.
    const SeedRange seeds = *SeedRange::Parse(seeds_, MaxSeeds);

    // The regular runs are the long ones: started first, they do not hold up the end.
    std::vector<std::function<std::string()>> games;
    for (std::uint64_t seed = seeds.first; seed <= seeds.last; ++seed)
        games.push_back(RegularGame(options, levels->size(), seed));
    // With 10 seeds, games 0-9 are the regular runs, 10-19 the newcomer on the first level, 20-29
    // on the second, and so on.
    for (const ListedLevel& level : *levels)
        for (std::uint64_t seed = seeds.first; seed <= seeds.last; ++seed)
            games.push_back(NewcomerGame(options, level.entry.file, seed));
    const std::vector<ChildProcess::Outcome> outcomes = ChildProcess::RunAll(games, jobs_);

    std::vector<LevelPlays> plays(levels->size());
    for (std::size_t index = 0; index < levels->size(); ++index) plays[index].level = (*levels)[index];
    const std::size_t count = static_cast<std::size_t>(seeds.Count());
    for (std::size_t seed = 0; seed < count; ++seed) {
        const ChildProcess::Outcome& outcome = outcomes[seed];
        const auto records = outcome.text ? ListTrial::RecordsFromText(*outcome.text, error) : std::nullopt;
        if (!records) return RefuseTable(fmt::format("seed {}: {}", seeds.first + seed, outcome.text ? error : outcome.error));
        // Every level gets an empty list for this seed before the records are shared out. That
        // keeps regular[seed] lined up with the seeds even for levels the run never reached, and
        // makes back() below mean this seed.
        for (LevelPlays& level : plays) level.regular.emplace_back();
        // Several records may name the same level, one for each round, and they keep their order.
        // A level number outside the list is passed over.
        for (const AutoplayLevelRecord& record : *records)
            if (record.level >= 0 && static_cast<std::size_t>(record.level) < plays.size())
                plays[static_cast<std::size_t>(record.level)].regular.back().push_back(record);
    }
    for (std::size_t index = 0; index < plays.size(); ++index)
        for (std::size_t seed = 0; seed < count; ++seed) {
            // Skips the regular runs, then the earlier levels: with 10 seeds, the third level
            // (index 2) at seed offset 4 is outcome 10 + 20 + 4 = 34.
            const ChildProcess::Outcome& outcome = outcomes[count + index * count + seed];
            const std::optional<LevelTrialRun> run =
                LevelTrial::RunFromText(outcome.text.value_or(""), outcome.text.has_value(), seeds.first + seed, error);
            if (!run) return RefuseTable(fmt::format("{}: {}", plays[index].level.entry.scene, error));
            plays[index].cubes = run->stage.cubes;
            plays[index].newcomer.push_back(run->record);
        }

    std::vector<std::vector<std::string>> rows;
    // One running total per seed, kept outside the loop so that it grows from row to row.
    std::vector<double> soFar(count, 0.0);
    for (std::size_t index = 0; index < plays.size(); ++index) {
        const LevelPlays& level = plays[index];
        std::vector<std::string> row = {std::to_string(index + 1), level.level.entry.scene, std::to_string(level.cubes),
                                        std::to_string(level.level.holes),
                                        fmt::format("{} %", level.level.target)};
        // The cells are added in the order of Headers: five facts, five for the newcomer, five for
        // the regular player, 15 in all.
        for (std::string& cell : NewcomerColumns(level, soFar)) row.push_back(std::move(cell));
        for (std::string& cell : RegularColumns(level)) row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    fmt::print("Seeds {}: the newcomer (skill 0) on each level from a fresh save; the regular player (skill {}) on "
               "the list in order with its money.\n\n",
               seeds_, CellFigure(AutoplayBot::RegularSkill));
    markdown_ ? PrintMarkdown(rows) : PrintPlain(rows);
    // The time taken and the number of jobs change from run to run, so they go to stderr and leave
    // the table on stdout comparable.
    fmt::print(stderr, "ferrox level table: {} games in {:.0f} s, {} side by side\n", games.size(),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), jobs_);
    return ExitCode::Done;
}

}  // namespace Ferrox
